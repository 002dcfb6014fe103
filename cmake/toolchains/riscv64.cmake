# riscv64: riscv64, through qemu-riscv64-static.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(ARGCALC_CROSS_TRIPLE riscv64-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-riscv64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
