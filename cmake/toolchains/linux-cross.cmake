# The part common to the Linux cross toolchains beside this file, each of
# which sets ARGCALC_TARGET to its row of packaging/targets and includes this.
# Uses Debian's cross compilers (g++-<triple>) and qemu-user-static; the
# tests run through the emulator, which finds the target's shared libraries
# under /usr/<triple>.
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)
argcalc_target_row(${ARGCALC_TARGET} target)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${target_UNAME})
set(CMAKE_C_COMPILER ${target_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${target_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${target_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
argcalc_target_emulator(${ARGCALC_TARGET} CMAKE_CROSSCOMPILING_EMULATOR)
# Where the emulator can run only the dynamic program, that is the one the
# tests need, and the one the release carries: a static one, which the
# release presets ask for, is turned off here, and said so.
if(target_LINK STREQUAL "dynamic" AND ARGCALC_STATIC)
  message(STATUS "Linking dynamically for ${ARGCALC_TARGET}, as packaging/targets says: "
                 "ARGCALC_STATIC=ON is turned OFF (qemu runs no static program there)")
  set(ARGCALC_STATIC OFF CACHE BOOL "Link the argcalc executable statically" FORCE)
endif()
