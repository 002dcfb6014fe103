# mipsel: mips, through qemu-mipsel-static.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(ARGCALC_CROSS_TRIPLE mipsel-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-mipsel-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
