# The mipsr6 row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET mipsr6)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
