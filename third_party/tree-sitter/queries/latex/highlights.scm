; Our own highlights: the package ships none.
[(line_comment) (block_comment) (comment_environment)] @comment

(command_name) @function
(begin command: _ @keyword)
(end command: _ @keyword)
(begin name: (curly_group_text (text) @tag))
(end name: (curly_group_text (text) @tag))

[(inline_formula) (displayed_equation) (math_environment)] @string

(section text: (curly_group (text) @markup.heading))
(subsection text: (curly_group (text) @markup.heading))
(chapter text: (curly_group (text) @markup.heading))

(label) @label
(uri) @markup.link.url
(path) @string.special.path
