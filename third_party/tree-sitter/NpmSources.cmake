# `npm ci` from the lock, only when the lock (or the npm settings) changed since the
# last install: npm ci deletes node_modules each time it runs. The stamp lives inside
# node_modules, so a deleted or half-written folder installs again.
function(quon_npm_sources)
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${here}/package.json ${here}/package-lock.json ${here}/.npmrc)
  file(READ ${here}/package-lock.json lock)
  file(READ ${here}/.npmrc settings)
  string(SHA256 wanted "${lock}${settings}")
  set(stamp ${here}/node_modules/.quon-lock-sha256)
  if(EXISTS ${stamp})
    file(READ ${stamp} installed)
    if(installed STREQUAL wanted)
      return()
    endif()
  endif()
  find_program(QUON_NPM npm)
  if(NOT QUON_NPM)
    message(FATAL_ERROR "npm is needed for the grammar sources: run scripts/install-deps")
  endif()
  # A dropped connection to the registry (ECONNRESET) fails a whole run after npm's own
  # retries of single requests, so a fresh machine's build tries the install again.
  foreach(attempt 1 2 3)
    message(STATUS "Installing the tree-sitter sources with npm ci (attempt ${attempt})")
    execute_process(COMMAND ${QUON_NPM} ci --ignore-scripts --no-audit --no-fund --loglevel=error
      WORKING_DIRECTORY ${here}
      RESULT_VARIABLE failed)
    if(NOT failed)
      break()
    endif()
  endforeach()
  if(failed)
    message(FATAL_ERROR "npm ci failed three times in ${here}; see its errors above")
  endif()
  file(WRITE ${stamp} "${wanted}")
endfunction()
