# quon_check_website(address): configuring stops unless the product website's base
# address is https and ends in "/" (the pages and the update check add to its path).
function(quon_check_website address)
  if(NOT address MATCHES "^https://[^/?#@ ]+/([^?# ]*/)?$")
    message(FATAL_ERROR "QUON_WEBSITE must be an https address ending in \"/\", not \"${address}\"")
  endif()
endfunction()
