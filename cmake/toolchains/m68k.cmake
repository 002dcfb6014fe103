# The m68k row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET m68k)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
