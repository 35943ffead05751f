# Compiler cache, linker and debug information, chosen for a short cold build.
# Included before any target is made, so these apply to every target (C and C++); a target
# with other needs (generated code) adds its own, which come later on the command line
# (e.g. target_compile_options(x PRIVATE -gno-split-dwarf -g0)).

# ccache. The two include-file sloppinesses let it cache a source whose generated headers
# (moc's, the grammar table) were written moments before it compiles. Depend mode takes
# the include list from the compiler's own -MD output instead of running the preprocessor
# on every miss. ccache hashes every -D: a define that holds an absolute path (into the
# build or source folder) makes a target's objects miss in every other clone.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(QUON_CCACHE_LAUNCHER env
    CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime
    CCACHE_DEPEND=true
    ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${QUON_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QUON_CCACHE_LAUNCHER})
endif()

# mold links the many test executables in a fraction of ld.bfd's time.
find_program(QUON_MOLD mold)
if(QUON_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Debug information of a Debug build. Lines (-g1: function names and line tables) give
# backtraces with file and line, at about 0.7 of the processor time of full information,
# whose type and variable descriptions every object writes again for every header it
# includes. Full information, for stepping with a debugger, goes to .dwo files beside
# the objects, which the linker never reads.
set(QUON_DEBUG_INFO lines CACHE STRING "Debug information of a Debug build: lines or full")
set_property(CACHE QUON_DEBUG_INFO PROPERTY STRINGS lines full)
if(QUON_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:Debug>:-g1>)
elseif(QUON_DEBUG_INFO STREQUAL "full")
  add_compile_options($<$<CONFIG:Debug>:-gsplit-dwarf>)
else()
  message(FATAL_ERROR "QUON_DEBUG_INFO must be lines or full, not ${QUON_DEBUG_INFO}")
endif()

# quon_test_debug_info(target): with lines, a test program's own objects go without debug
# information, which is a fifth of their processor time (a test batch of the views: 16.4 s
# with lines, 12.8 s without). A test's failure still names its file and line (gtest takes
# them from __FILE__ and __LINE__), and a crash's backtrace keeps the program's lines and
# the test's function names.
function(quon_test_debug_info target)
  if(QUON_DEBUG_INFO STREQUAL "lines")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-g0>)
  endif()
endfunction()
