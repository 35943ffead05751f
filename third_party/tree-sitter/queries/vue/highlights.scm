; Our own highlights: the package ships none.
(comment) @comment
(tag_name) @tag
(attribute_name) @attribute
[(attribute_value) (quoted_attribute_value)] @string
(directive_name) @keyword
[(directive_argument) (directive_modifier)] @attribute
["<" ">" "</" "/>" "{{" "}}"] @punctuation.bracket
"=" @operator
