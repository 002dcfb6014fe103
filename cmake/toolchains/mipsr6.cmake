# mipsr6: mips, through qemu-mips-static.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(ARGCALC_CROSS_TRIPLE mipsisa32r6-linux-gnu)
set(ARGCALC_CROSS_QEMU qemu-mips-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
