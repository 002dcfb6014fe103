# The riscv64 row of packaging/targets: its compiler, emulator and link.
set(ARGCALC_TARGET riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
