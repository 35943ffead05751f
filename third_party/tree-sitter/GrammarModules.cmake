# quon_grammar_library(NAME FOLDER [ESSENTIAL] [PATCH file]): the grammar library NAME
# (its entry function is tree_sitter_NAME) from FOLDER below node_modules, which holds
# src/parser.c and perhaps a scanner (src/scanner.c, or scanner.cc in older packages). It becomes the module
# libtree-sitter-<NAME with dashes>.so in the grammar folder, built when QUON_GRAMMARS asks for it,
# and installed with the program.
#
# Generated parsers are huge tables: -O1 builds them in a fraction of the time of -O2
# and parses as fast; without debug information and without our warnings, since the
# code is not ours. They still go through the compiler cache.
function(quon_grammar_library name folder)
  cmake_parse_arguments(arg "ESSENTIAL" "PATCH" "" ${ARGN})
  string(REPLACE "_" "-" file_name ${name})
  set_property(GLOBAL APPEND PROPERTY QUON_GRAMMAR_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY QUON_GRAMMAR_MODULE_${name} libtree-sitter-${file_name}.so)
  if(NOT arg_ESSENTIAL AND NOT QUON_GRAMMARS STREQUAL "all")
    return()
  endif()
  set_property(GLOBAL PROPERTY QUON_GRAMMAR_BUILT_${name} ON)

  set(source ${QUON_NODE_MODULES}/${folder}/src)
  if(arg_PATCH)
    set(source ${CMAKE_BINARY_DIR}/grammar-sources/${name}/src)
    quon_patched_copy(${QUON_NODE_MODULES}/${folder}/src ${source}
      ${CMAKE_CURRENT_SOURCE_DIR}/patches/${arg_PATCH})
  endif()
  set(sources ${source}/parser.c)
  foreach(scanner scanner.c scanner.cc)
    if(EXISTS ${source}/${scanner})
      list(APPEND sources ${source}/${scanner})
    endif()
  endforeach()

  set(target grammar_${name})
  add_library(${target} MODULE ${sources})
  target_include_directories(${target} PRIVATE ${source})
  target_compile_options(${target} PRIVATE -O1 -g0 -w)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  set_target_properties(${target} PROPERTIES
    AUTOMOC OFF PREFIX "" OUTPUT_NAME libtree-sitter-${file_name} SUFFIX .so
    LIBRARY_OUTPUT_DIRECTORY ${QUON_GRAMMAR_FOLDER})
  if(NOT TARGET grammars)
    add_custom_target(grammars)
  endif()
  add_dependencies(grammars ${target})
  # The acknowledgements read what each module loads.
  set_property(GLOBAL APPEND PROPERTY QUON_GRAMMAR_MODULES ${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${QUON_GRAMMAR_INSTALL_DIR})
endfunction()

# A copy of a package's sources with our patch applied, in the build folder, so that
# node_modules stays as npm left it. Made again when the patch or the sources change.
function(quon_patched_copy from to patch)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patch})
  file(READ ${patch} patch_text)
  file(READ ${QUON_NODE_MODULES}/.quon-lock-sha256 lock_hash)
  string(SHA256 wanted "${patch_text}${lock_hash}")
  set(stamp ${to}/../.quon-patch-sha256)
  if(EXISTS ${stamp})
    file(READ ${stamp} done)
    if(done STREQUAL wanted)
      return()
    endif()
  endif()
  file(REMOVE_RECURSE ${to})
  file(COPY ${from}/ DESTINATION ${to})
  execute_process(COMMAND patch --batch --forward --silent -p1 -d ${to}/.. -i ${patch}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The patch ${patch} does not apply to ${from}")
  endif()
  file(WRITE ${stamp} "${wanted}")
endfunction()
