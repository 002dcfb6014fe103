# mips: mips, through qemu-mips-static.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(ARGCALC_CROSS_TRIPLE mips-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-mips-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
