; Our own addition over YAML's: the inline scripts of actions/github-script
; ("script:") are JavaScript.
(block_mapping_pair
  key: (flow_node) @_key
  value: (block_node (block_scalar) @injection.content)
  (#eq? @_key "script")
  (#set! injection.language "javascript"))

(block_mapping_pair
  key: (flow_node) @_key
  value: (flow_node [(plain_scalar) (double_quote_scalar) (single_quote_scalar)] @injection.content)
  (#eq? @_key "script")
  (#set! injection.language "javascript"))
