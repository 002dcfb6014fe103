# The mips64r6 row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET mips64r6)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
