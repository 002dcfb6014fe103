# Programs for other systems built on Linux with zig's C++ compiler (clang,
# with the C libraries and system headers zig carries): a convenience, for
# macOS above all, which cannot run here, and for musl.
#   cmake -B build/macos-arm64 --toolchain cmake/toolchains/zig.cmake \
#     -DARGCALC_ZIG_TARGET=aarch64-macos
# ARGCALC_ZIG_TARGET is zig's name of a 64-bit target: x86_64-macos (the
# default), aarch64-macos, x86_64-linux-musl, aarch64-linux-musl. zig is
# taken from PATH, or from ARGCALC_ZIG.

set(ARGCALC_ZIG_TARGET x86_64-macos CACHE STRING "zig's name of the target, as zig c++ -target takes it")
find_program(ARGCALC_ZIG zig REQUIRED)
# try_compile projects read this file again, with none of the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ARGCALC_ZIG_TARGET ARGCALC_ZIG)

string(REGEX MATCH "^[^-]+" processor "${ARGCALC_ZIG_TARGET}")
if(ARGCALC_ZIG_TARGET MATCHES "-macos")
  set(CMAKE_SYSTEM_NAME Darwin)
  # As macOS's own uname -m names it.
  string(REPLACE aarch64 arm64 processor "${processor}")
elseif(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux" AND processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
  # A static Linux program of this machine's processor runs here whatever its
  # C library: no cross build, so configure's checks run their programs and
  # the tests run the program itself.
else()
  set(CMAKE_SYSTEM_NAME Linux)
endif()
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER ${ARGCALC_ZIG} c++ -target ${ARGCALC_ZIG_TARGET})
# GoogleTest's project enables C as well.
set(CMAKE_C_COMPILER ${ARGCALC_ZIG} cc -target ${ARGCALC_ZIG_TARGET})
# CMake's probe of the compiler's defaults passes -Wl,-v, which zig refuses:
# what it would have found on these 64-bit targets.
set(CMAKE_SIZEOF_VOID_P 8)
# zig's own archiver writes the symbol index its linker reads, and reads the
# bitcode of its clang, which the system's llvm-ar may be too old for: its
# rules, link-time optimised ones included, are set once CMake has set its own.
if(NOT CMAKE_USER_MAKE_RULES_OVERRIDE)
  set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/zig_archive_rules.cmake)
endif()
# An optimised program unless the build type is given.
set(CMAKE_BUILD_TYPE_INIT Release)
# zig builds its C++ and C libraries anew for each optimisation a program is
# linked with: configure's checks link with the build type's flags, as the
# program does, so that they are built once for both.
if(CMAKE_BUILD_TYPE)
  set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
else()
  set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE_INIT})
endif()
# This machine's GoogleTest is built for its own C++ library, not zig's
# libc++: the tests build GoogleTest from its sources.
set(ARGCALC_GTEST_FROM_SOURCE ON)
# A macOS program gets zig's own sin, cos, tan, exp, log, log10, fma and fmod,
# which zig's linker takes ahead of the system's, as the program is told.
if(ARGCALC_ZIG_TARGET MATCHES "-macos")
  set(ARGCALC_ZIG_MATH ON)
endif()
# On x86-64 fma is a call (arm64 has an instruction for it), and where
# configure cannot run its check of it (a cross build) the program's own is
# the one: musl's gives +0 for a negative product that underflows to -0 plus
# +0, and zig's own gives NaN where the addend is far above the product
# (fma(1e-300, 1, 1e300)).
if(processor STREQUAL "x86_64")
  set(ARGCALC_OWN_FMA_UNCHECKED ON)
endif()
# musl's acosh is not NaN from -7937 down (-inf at -8192).
if(ARGCALC_ZIG_TARGET MATCHES "-musl")
  set(ARGCALC_OWN_ACOSH_UNCHECKED ON)
endif()
