# powerpc: ppc, through qemu-ppc-static.
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(ARGCALC_CROSS_TRIPLE powerpc-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-ppc-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
