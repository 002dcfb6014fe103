# mips64: mips64, through qemu-mips64-static as a MIPS64 release 2 processor, the
# oldest that Debian's mips64 port runs on. The emulator's default model for
# these executables, 5KEf, ignores writes of the rounding mode to the FPU's
# control register, and the C library's fma, which rounds by switching that
# mode, then rounds 12345678901234568 x 10 + 8 to ...680 instead of ...696.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(ARGCALC_CROSS_TRIPLE mips64-linux-gnuabi64)
set(ARGCALC_CROSS_QEMU qemu-mips64-static)
set(ARGCALC_CROSS_QEMU_CPU MIPS64R2-generic)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
