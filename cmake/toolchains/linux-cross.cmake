# The part common to the Linux cross toolchains beside this file, each of which
# sets ARGCALC_CROSS_TRIPLE (Debian's name of the target), ARGCALC_CROSS_QEMU
# (the qemu-user program that runs it), CMAKE_SYSTEM_PROCESSOR (as `uname -m`
# prints it there) and, where the emulator's default processor model is not
# the one Debian builds for, ARGCALC_CROSS_QEMU_CPU, then includes this. Uses
# Debian's cross compilers (g++-<triple>) and qemu-user-static; the tests run
# through the emulator, which finds the target's shared libraries under
# /usr/<triple>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ARGCALC_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ARGCALC_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${ARGCALC_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(argcalc_emulator ${ARGCALC_CROSS_QEMU})
if(ARGCALC_CROSS_QEMU_CPU)
  list(APPEND argcalc_emulator -cpu ${ARGCALC_CROSS_QEMU_CPU})
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${argcalc_emulator} -L /usr/${ARGCALC_CROSS_TRIPLE})
