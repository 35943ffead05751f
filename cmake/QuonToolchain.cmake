# Compiler cache, linker and debug information, chosen for a short cold build.
# Included before any target is made, so these apply to every target (C and C++); a target
# with other needs (generated code) adds its own, which come later on the command line
# (e.g. target_compile_options(x PRIVATE -gno-split-dwarf -g0)).

# ccache, with the settings it needs to cache objects built against precompiled headers:
# pch_defines and time_macros because it cannot see into a .gch; the two include-file
# sloppinesses because the .gch is written moments before its first user compiles.
# Depend mode takes the include list from the compiler's own -MD output instead of
# running the preprocessor on every miss.
# With precompiled headers ccache hashes every -D: a define that holds an absolute path
# (into the build or source folder) makes a target's objects miss in every other clone.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(QUON_CCACHE_LAUNCHER env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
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

# Full debug information, but kept in .dwo files beside the objects: the linker never
# copies it, and the objects it reads are a fraction of the size.
add_compile_options($<$<CONFIG:Debug>:-gsplit-dwarf>)
