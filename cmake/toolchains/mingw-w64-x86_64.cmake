# Windows x86-64, with Debian's mingw-w64 cross compiler (g++-mingw-w64-x86-64)
# and its tests under Wine. The program makes its one thread with
# CreateThread, but GoogleTest needs std::mutex, which the win32 thread model
# of Debian's GCC 12 lacks: the posix model it is, whose winpthreads library
# links statically like the rest, so argcalc.exe needs no DLL beyond the
# system's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
# GoogleTest's project enables C as well.
find_program(ARGCALC_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++
             REQUIRED)
find_program(ARGCALC_MINGW_CC NAMES x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-gcc
             REQUIRED)
set(CMAKE_CXX_COMPILER ${ARGCALC_MINGW_CXX})
set(CMAKE_C_COMPILER ${ARGCALC_MINGW_CC})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C++ runtime and libgcc go into each executable, the unit tests' too.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# The tests run under Wine, through the one launcher of it, in a prefix of the
# build's own (the default of ARGCALC_EMULATOR_ENV, which tests/CMakeLists.txt
# declares), laid out there before any test runs.
include(${CMAKE_CURRENT_LIST_DIR}/../targets.cmake)
argcalc_target_emulator(windows CMAKE_CROSSCOMPILING_EMULATOR)
set(argcalc_emulator_env_default "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix")
