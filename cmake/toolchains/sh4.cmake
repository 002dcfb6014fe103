# The sh4 row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET sh4)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
