# Batches: a target's C++ sources compile several to one compiler run (a generated source
# that includes them), by folder. Most of a run goes into the headers, ours and Qt's: with
# clang a test batch of 8 sources spends 9.5 of its 14.7 s of processor time in them. So a
# folder is one run up to QUON_BATCH_SIZE sources (every folder has been checked to compile
# whole), at the price of recompiling the folder's batch when one of its sources changes.
# A precompiled header of Qt saves less than it costs to build and to map into every run
# (hundreds of MB read into fresh memory that the process faults in page by page, and on
# the virtual machines we build on a page fault costs tens of microseconds).
#
# A batch includes each source by its path below the source folder, so its text, and so
# its compiler cache entry, is the same in every clone. A source stays on its own where
# it must: it has compile settings of its own, it includes a file that moc writes for it,
# or it includes headers that clash with Qt's keywords.

set(QUON_BATCH_SIZE 48 CACHE STRING "Sources per compiler run; 1 compiles each on its own")

# GLib's headers name struct members `signals`, which Qt's keyword macros rewrite: a
# source that includes them first must not follow a source that included Qt. Sources are
# looked at when CMake runs (a new file makes it run); after adding such an include to
# an existing file, run `make configure` once.
set(QUON_CLASHING_INCLUDES "^#include <(gio|glib|glib-object|libsecret)[/.]")

# quon_batch_sources(target): replaces the target's own C++ sources by batches, once the
# folder's CMakeLists has set every source property (see quon_target_defaults).
function(quon_batch_sources target)
  if(QUON_BATCH_SIZE LESS_EQUAL 1)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_folder ${target} SOURCE_DIR)
  set(folders "")
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_folder} OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${path} NORMALIZE ours)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} NORMALIZE generated)
    if(NOT path MATCHES "\\.cpp$" OR NOT ours OR generated)
      continue()
    endif()
    get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(definitions OR options)
      continue()
    endif()
    file(STRINGS ${path} alone REGEX "${QUON_CLASHING_INCLUDES}|^#include \"[^\"]*\\.moc\"" LIMIT_COUNT 1)
    if(alone)
      continue()
    endif()
    cmake_path(GET path PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED batch_${key})
      list(APPEND folders ${folder})
    endif()
    list(APPEND batch_${key} ${path})
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()

  set(made "")
  foreach(folder ${folders})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${name}" name)
    set(index 0)
    set(content "")
    list(LENGTH batch_${key} count)
    foreach(path ${batch_${key}})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR index "${index} + 1")
      math(EXPR at_end "${index} % ${QUON_BATCH_SIZE}")
      if(at_end EQUAL 0 OR index EQUAL count)
        math(EXPR number "(${index} - 1) / ${QUON_BATCH_SIZE}")
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/${name}_${number}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "// Sources of ${target}, compiled in one run.\n${content}" @ONLY)
        list(APPEND made ${batch})
        set(content "")
      endif()
    endforeach()
  endforeach()
  if(made)
    target_sources(${target} PRIVATE ${made})
    # An included source is no longer the main file, and GCC then takes every coroutine
    # frame that holds a type of its anonymous namespace for a header's fault.
    set_source_files_properties(${made} TARGET_DIRECTORY ${target} PROPERTIES
      INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR} SKIP_AUTOMOC ON
      COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
