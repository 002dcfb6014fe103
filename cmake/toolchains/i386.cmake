# The i386 row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
