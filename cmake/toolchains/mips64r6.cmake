# mips64r6: mips64, through qemu-mips64-static.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(ARGCALC_CROSS_TRIPLE mipsisa64r6-linux-gnuabi64)
set(ARGCALC_CROSS_QEMU qemu-mips64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
