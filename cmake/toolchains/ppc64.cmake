# ppc64: ppc64, through qemu-ppc64-static.
set(CMAKE_SYSTEM_PROCESSOR ppc64)
set(ARGCALC_CROSS_TRIPLE powerpc64-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-ppc64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
