# The mips row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET mips)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
