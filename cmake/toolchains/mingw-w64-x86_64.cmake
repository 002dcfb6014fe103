# Windows x86-64, with Debian's mingw-w64 cross compiler (g++-mingw-w64-x86-64)
# and its tests under Wine (wine64). The program makes its one thread with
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
# Wine 8 as Debian builds it (no preloader) has its loader at 0x7d000000, and
# recent x86-64 kernels start the loader's heap anywhere in the GiB above it:
# about one run in a thousand finds its heap over Wine's shared user data
# page at 0x7ffe0000 and ends at once, with status 1 and no output. Without
# address randomization the heap starts next to the loader, 48 MiB below that
# page. A container may forbid turning randomization off: then plain wine64.
set(ARGCALC_WINE /usr/lib/wine/wine64)
find_program(ARGCALC_SETARCH setarch)
set(argcalc_no_randomize 1)
if(ARGCALC_SETARCH)
  execute_process(COMMAND ${ARGCALC_SETARCH} -R true RESULT_VARIABLE argcalc_no_randomize
                  OUTPUT_QUIET ERROR_QUIET)
endif()
if(argcalc_no_randomize EQUAL 0)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ARGCALC_SETARCH} -R ${ARGCALC_WINE})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ARGCALC_WINE})
endif()
# Quiet, and in a prefix of the build's own, which tests/CMakeLists.txt lays
# out before any test runs. The locale fixes how Wine converts the argument
# words: from UTF-8 to the ANSI code page Windows-1252.
set(ARGCALC_EMULATOR_ENV "WINEDEBUG=-all;WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;LC_ALL=C.UTF-8"
    CACHE STRING "NAME=value entries the emulator needs, a list")
