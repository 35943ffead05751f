# One ctest entry per GoogleTest suite of a test program, run as
# `program --gtest_filter=Suite.*`: most tests take well under a second, and a
# process each spent more time starting the program (Qt, fonts, the libraries)
# than testing. A failure shows the program's output, which names the failing
# test ("[  FAILED  ] Suite.Test", or the last "[ RUN      ]" line of a crash).
# The suites are listed when ctest starts (the program may have been rebuilt
# since CMake ran), as gtest_discover_tests does in PRE_TEST mode.

set(QUON_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QuonListSuites.cmake)

# quon_test_suites(target LABEL label [COST_PER_TEST seconds]): the entries are named
# <area>/<Suite> (test_core_base's FileName is core_base/FileName) and labelled `label`.
# COST_PER_TEST guesses a test's seconds, so that slow suites start first on a
# fresh build (ctest orders by its own measured times once it has them).
function(quon_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;COST_PER_TEST" "")
  if(NOT arg_COST_PER_TEST)
    set(arg_COST_PER_TEST 1)
  endif()
  string(REGEX REPLACE "^test_" "" area ${target})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(listed [==[${base}.cmake]==])
if(NOT EXISTS \"\${program}\")
  add_test([==[${area}/NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS \"\${listed}\" OR NOT \"\${listed}\" IS_NEWER_THAN \"\${program}\"
   OR NOT \"\${listed}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
  set(area [==[${area}]==])
  set(label [==[${arg_LABEL}]==])
  set(cost_per_test ${arg_COST_PER_TEST})
  include([==[${QUON_SUITES_SCRIPT}]==])
endif()
include(\"\${listed}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
