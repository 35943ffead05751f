; Our own addition over YAML's: the keys of the top level (jobs, stages,
; variables, ...) show as keywords.
(stream
  (document
    (block_node
      (block_mapping
        (block_mapping_pair
          key: (flow_node
            [(plain_scalar (string_scalar)) (double_quote_scalar) (single_quote_scalar)] @keyword))))))
