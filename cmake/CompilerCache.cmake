# Compiles through ccache when it is installed; the build works the same without
# it. The cache is keyed on paths relative to the source root and ignores the
# build folder's name, so a fresh clone in another folder, a second worktree or a
# second build folder of the same sources (the window alone beside the full build)
# reuses what an earlier build compiled with the same flags. The sloppiness lets
# ccache cache compilations that use a precompiled header.
find_program(LOHMIRA_CCACHE ccache)
if(LOHMIRA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${LOHMIRA_CCACHE}
  )
endif()
