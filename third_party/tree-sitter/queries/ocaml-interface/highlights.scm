; Our own addition: the package's comment pattern names "shebang", which the
; interface grammar lacks, so that whole pattern is dropped; comments come back here.
(comment) @comment
