; Our own highlights: the package ships none.
[(line_comment) (block_comment) (shebang)] @comment

[(string_literal) (character_literal)] @string
(escape_sequence) @string.escape
(string_interpolation) @embedded

[(decimal_integer_literal) (hex_integer_literal) (octal_integer_literal) (binary_integer_literal)
 (decimal_floating_point_literal) (hex_floating_point_literal)] @number

[(true) (false) (null_literal)] @constant.builtin
[(this) (super)] @variable.builtin

[(type_identifier) (integral_type) (floating_point_type) (boolean_type) (void_type)] @type

(method_declaration name: (identifier) @function)
(function_definition name: (identifier) @function)
(method_invocation name: (identifier) @function)
(juxt_function_call name: (identifier) @function)
(annotation name: (identifier) @attribute)
(marker_annotation name: (identifier) @attribute)

["abstract" "as" "assert" "break" "case" "catch" "class" "continue" "def" "default" "do" "else" "enum"
 "extends" "final" "finally" "for" "if" "implements" "import" "in" "instanceof" "interface" "native" "new"
 "package" "permits" "private" "protected" "public" "record" "return" "sealed" "static" "strictfp"
 "switch" "synchronized" "throw" "throws" "transient" "try" "volatile" "when" "while" "yield"] @keyword
