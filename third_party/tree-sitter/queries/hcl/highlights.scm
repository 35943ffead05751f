; Our own highlights: the package ships none.
(comment) @comment

[(string_lit) (quoted_template_start) (quoted_template_end) (template_literal)
 (heredoc_identifier) (heredoc_start)] @string

(numeric_lit) @number
[(bool_lit) (null_lit)] @constant.builtin

["for" "in" "if" "else" "endif" "endfor"] @keyword

(block (identifier) @type)
(attribute (identifier) @property)
(function_call (identifier) @function)
(get_attr (identifier) @property)

[(template_interpolation_start) (template_interpolation_end)
 (template_directive_start) (template_directive_end)] @punctuation.special
