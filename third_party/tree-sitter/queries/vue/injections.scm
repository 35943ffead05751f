; Our own injections: the package ships none.
((script_element (raw_text) @injection.content)
 (#set! injection.language "javascript"))

((style_element (raw_text) @injection.content)
 (#set! injection.language "css"))

((interpolation (raw_text) @injection.content)
 (#set! injection.language "javascript"))
