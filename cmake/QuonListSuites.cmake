# Included by ctest through quon_test_suites: lists `program`'s tests and writes `listed`,
# a ctest file with one entry per suite, named `area`/Suite, labelled `label`, costed
# `cost_per_test` a test. A program that cannot list its tests gets one entry that runs
# the listing again, so the failure shows in the run.

set(environment "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen")
execute_process(COMMAND "${program}" --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
  TIMEOUT 60)

set(text "")
macro(entry name)
  string(APPEND text "add_test([==[${area}/${name}]==] [==[${program}]==] ${ARGN})\n")
endmacro()
macro(properties name cost)
  string(APPEND text "set_tests_properties([==[${area}/${name}]==] PROPERTIES "
    "LABELS [==[${label}]==] ENVIRONMENT [==[${environment}]==] COST ${cost})\n")
endmacro()

if(NOT status STREQUAL "0")
  entry(LIST_TESTS --gtest_list_tests)
  properties(LIST_TESTS 1000)
else()
  # Suite lines end in a dot; test lines are indented. Either may carry a
  # comment ("  # GetParam() = ..."), which may hold anything, so it goes first.
  string(REGEX REPLACE "[ ]+#[^\n]*" "" listing "${listing}")
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  set(count 0)
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      if(suite)
        list(APPEND suites "${suite}=${count}")
      endif()
      set(suite "${CMAKE_MATCH_1}")
      set(count 0)
    elseif(line MATCHES "^  [^ ]" AND NOT line MATCHES "^  DISABLED_")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(suite)
    list(APPEND suites "${suite}=${count}")
  endif()
  foreach(pair IN LISTS suites)
    string(REGEX MATCH "^(.*)=([0-9]+)$" _ "${pair}")
    set(name "${CMAKE_MATCH_1}")
    set(tests "${CMAKE_MATCH_2}")
    if(tests EQUAL 0 OR name MATCHES "^DISABLED_")
      continue()
    endif()
    math(EXPR cost "${tests} * ${cost_per_test}")
    entry("${name}" "[==[--gtest_filter=${name}.*]==]")
    properties("${name}" ${cost})
  endforeach()
endif()
file(WRITE "${listed}" "${text}")
