# Where the installed files go, and the same layout in the build folder: the programs in
# bin/, the grammar modules in <libdir>/quondeck/grammars. A program finds the modules by
# the relative path from its own folder, so an installed or moved tree keeps its colours.
# The test and benchmark programs lie one folder below the build folder, as bin/ does,
# and find them by the same path.
include(GNUInstallDirs)
foreach(dir CMAKE_INSTALL_BINDIR CMAKE_INSTALL_LIBDIR)
  if(IS_ABSOLUTE ${${dir}})
    message(FATAL_ERROR "${dir} must be relative to the prefix, not ${${dir}}")
  endif()
endforeach()

set(QUON_GRAMMAR_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/quondeck/grammars)
file(RELATIVE_PATH QUON_GRAMMAR_RELATIVE_PATH
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${QUON_GRAMMAR_INSTALL_DIR})

set(QUON_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR})
set(QUON_GRAMMAR_FOLDER ${PROJECT_BINARY_DIR}/${QUON_GRAMMAR_INSTALL_DIR})

# quon_install_programs(): the programs in bin/ of the build folder, and what `cmake --install`
# copies: quon-askpass beside quondeck, where the program looks for it; the desktop entry
# and its icon. Queries and translations are built into the program.
function(quon_install_programs)
  set_target_properties(quondeck quon-askpass PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUON_PROGRAM_FOLDER})
  install(TARGETS quondeck quon-askpass RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quondeck.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quondeck.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()
