# The warnings of every target of ours, errors with QUON_WARNINGS_AS_ERRORS.
function(quon_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(QUON_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Shared settings for every Qt target of ours: warnings on, Qt's unsafe casts off.
function(quon_target_defaults target)
  quon_warnings(${target})
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER _GNU_SOURCE)
  quon_autogen_follows_sources(${target})
  # Deferred arguments are read when the call runs: the target's name goes in as text.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL quon_batch_sources [[${target}]])")
endfunction()

# With globbed sources, a header that arrives with a merge re-runs CMake but not
# always moc: the autogen step keeps its old timestamp and the link then misses
# the new class's meta-object. Drop that timestamp whenever the file list changes.
function(quon_autogen_follows_sources target)
  get_target_property(files ${target} SOURCES)
  string(SHA1 digest "${files}")
  if(NOT digest STREQUAL "${QUON_SOURCES_DIGEST_${target}}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    set(QUON_SOURCES_DIGEST_${target} ${digest} CACHE INTERNAL "")
  endif()
endfunction()

# Every .cpp below DIR (recursively), so a new file needs no edit of a CMakeLists.
function(quon_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# quon_test_group(name LIBS lib...): the test areas of one kind (ctest label name) link
# the same libraries.
function(quon_test_group name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  set_property(GLOBAL PROPERTY QUON_TEST_GROUP_LIBS_${name} ${arg_LIBS})
endfunction()

# One GoogleTest executable per test area (a folder below tests/) of a test group: test_<area>.
function(quon_test_area name dir group)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT found)
    return()
  endif()
  get_property(libs GLOBAL PROPERTY QUON_TEST_GROUP_LIBS_${group})
  add_executable(test_${name} ${found})
  quon_target_defaults(test_${name})
  quon_test_debug_info(test_${name})
  target_link_libraries(test_${name} PRIVATE quontestsupport ${libs})
  get_property(cost GLOBAL PROPERTY QUON_TEST_COST_${name})
  quon_test_suites(test_${name} LABEL ${group} COST_PER_TEST ${cost})
endfunction()

# A fuzz program: `sources` (the parser alone, with what it needs) under AddressSanitizer
# and UndefinedBehaviorSanitizer, and a short run of it as the test `test` with `label`.
# quon_fuzz_target(fuzz-x TEST XFuzz LABEL core SOURCES a.cpp b.cpp LIBS Qt6::Core)
function(quon_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST;LABEL" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  quon_target_defaults(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(${name} PRIVATE -fsanitize=address,undefined)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  add_test(NAME ${arg_TEST} COMMAND ${name} 3)
  set_tests_properties(${arg_TEST} PROPERTIES LABELS ${arg_LABEL} TIMEOUT 60)
endfunction()
