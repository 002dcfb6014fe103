# The sparc64 row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
