# Which fused multiply-add the literal scanner calls: the C library's fma
# where it rounds once as IEEE says, the program's own (src/eval/exact_fma.cpp)
# where it does not. musl's, for one, gives +0 for -2^-1074 x 2^-2 + 0, whose
# sign is the product's (-0). mingw-w64's and wasi-libc's are known to be
# wrong and replaced in the source; for every other C library configure runs
# a program that compares its fma with the program's own, natively or
# through CMAKE_CROSSCOMPILING_EMULATOR. A cross build that cannot run it
# keeps the C library's, unless the toolchain file knows better
# (ARGCALC_OWN_FMA_UNCHECKED).
#
# ARGCALC_OWN_FMA: AUTO (that check), ON or OFF. Sets argcalc_own_fma.

set(ARGCALC_OWN_FMA AUTO CACHE STRING
    "The program's own fma instead of the C library's: AUTO (a check at configure), ON or OFF")
set_property(CACHE ARGCALC_OWN_FMA PROPERTY STRINGS AUTO ON OFF)

if(MINGW OR ARGCALC_TARGET_IS_WASI)
  set(argcalc_own_fma ON)
  set(why "this C library's is known to round wrongly")
elseif(NOT ARGCALC_OWN_FMA STREQUAL "AUTO")
  set(argcalc_own_fma ${ARGCALC_OWN_FMA})
  set(why "ARGCALC_OWN_FMA=${ARGCALC_OWN_FMA}")
elseif(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  if(ARGCALC_OWN_FMA_UNCHECKED)
    set(argcalc_own_fma ON)
    set(why "the toolchain file knows the target's to be wrong, and this cross build cannot check")
  else()
    set(argcalc_own_fma OFF)
    set(why "this cross build cannot run the check")
  endif()
else()
  if(NOT DEFINED ARGCALC_LIBRARY_FMA_RUNS)
    message(CHECK_START "Comparing the C library's fma with the program's own")
    # With the flags of this build (the options so far: IEEE arithmetic on
    # 32-bit x86 and Alpha), so that the fma checked is the one it calls.
    set(fma_check_configuration "${CMAKE_TRY_COMPILE_CONFIGURATION}")
    set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
    get_directory_property(fma_check_options COMPILE_OPTIONS)
    try_run(ARGCALC_LIBRARY_FMA_RUNS fma_check_compiles
      SOURCES ${CMAKE_CURRENT_LIST_DIR}/checks/library_fma.cpp
              ${PROJECT_SOURCE_DIR}/src/eval/exact_fma.cpp
      CMAKE_FLAGS -DINCLUDE_DIRECTORIES=${PROJECT_SOURCE_DIR}/src
      COMPILE_DEFINITIONS ${fma_check_options}
      CXX_STANDARD 20
      COMPILE_OUTPUT_VARIABLE fma_check_compile_output
      RUN_OUTPUT_VARIABLE fma_check_output)
    set(CMAKE_TRY_COMPILE_CONFIGURATION "${fma_check_configuration}")
    if(NOT fma_check_compiles)
      message(FATAL_ERROR "The check of the C library's fma does not build:\n${fma_check_compile_output}")
    endif()
    string(STRIP "${fma_check_output}" fma_check_output)
    if(ARGCALC_LIBRARY_FMA_RUNS EQUAL 0)
      message(CHECK_PASS "the same")
    else()
      message(CHECK_FAIL "${fma_check_output}")
    endif()
    set(ARGCALC_LIBRARY_FMA_DIFFERENCE "${fma_check_output}" CACHE INTERNAL
        "The first difference of the C library's fma from the program's own")
  endif()
  if(ARGCALC_LIBRARY_FMA_RUNS EQUAL 0)
    set(argcalc_own_fma OFF)
    set(why "the C library's rounds once")
  else()
    set(argcalc_own_fma ON)
    set(why "the C library's does not round once: ${ARGCALC_LIBRARY_FMA_DIFFERENCE}")
  endif()
endif()
if(argcalc_own_fma)
  message(STATUS "fma: the program's own (${why})")
else()
  message(STATUS "fma: the C library's (${why})")
endif()
