; The package's injections, except that every content keeps the anonymous
; tokens the block grammar puts below it (punctuation, emphasis delimiters):
; cut out, they would leave holes in fenced code and take every emphasis, code
; span and link away from the inline grammar.
(fenced_code_block
  (info_string
    (language) @injection.language)
  (code_fence_content) @injection.content
  (#set! injection.include-unnamed-children))

((html_block) @injection.content
 (#set! injection.language "html")
 (#set! injection.include-unnamed-children))

(document . (section . (thematic_break) (_) @injection.content (thematic_break))
 (#set! injection.language "yaml")
 (#set! injection.include-unnamed-children))

([(minus_metadata) (plus_metadata)] @injection.content
 (#set! injection.language "yml")
 (#set! injection.include-unnamed-children))

((inline) @injection.content
 (#set! injection.language "markdown_inline")
 (#set! injection.include-unnamed-children))
