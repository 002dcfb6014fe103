# ppc64el: ppc64le, through qemu-ppc64le-static.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(ARGCALC_CROSS_TRIPLE powerpc64le-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-ppc64le-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
