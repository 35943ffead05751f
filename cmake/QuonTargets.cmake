# Shared settings for every target of ours: warnings on, Qt's unsafe casts off.
function(quon_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER _GNU_SOURCE)
  quon_autogen_follows_sources(${target})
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

# One GoogleTest executable per test area (a folder below tests/): test_<area>.
function(quon_test_area name dir label)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT found)
    return()
  endif()
  add_executable(test_${name} ${found})
  quon_target_defaults(test_${name})
  target_link_libraries(test_${name} PRIVATE quontestsupport ${ARGN})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${label}
               ENVIRONMENT "LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
