# mips64r6el: mips64, through qemu-mips64el-static.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(ARGCALC_CROSS_TRIPLE mipsisa64r6el-linux-gnuabi64)
set(ARGCALC_CROSS_QEMU qemu-mips64el-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
