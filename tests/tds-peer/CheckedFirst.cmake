# Read by ctest once tests/ has listed its suites in `listed`: every TDS client
# suite requires the one in which FreeTDS's tsql checks the scripted peer, so
# that none of them counts while the peer is wrong.
if(NOT EXISTS "${listed}")
  return()
endif()
file(READ "${listed}" suites)
# Square brackets would split the list at the wrong places.
string(REPLACE "[==[" "<" suites "${suites}")
string(REPLACE "]==]" ">" suites "${suites}")
string(REGEX MATCHALL "add_test\\(<core_sql/[A-Za-z0-9_/]*TDS[A-Za-z0-9_]*>" entries "${suites}")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^add_test\\(<(.*)>$" "\\1" name "${entry}")
  if(name MATCHES "/TDSPeerTsql$")
    set_tests_properties("${name}" PROPERTIES FIXTURES_SETUP tds_peer_checked)
  else()
    set_tests_properties("${name}" PROPERTIES FIXTURES_REQUIRED tds_peer_checked)
  endif()
endforeach()
