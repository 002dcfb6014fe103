# The mipsr6el row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET mipsr6el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
