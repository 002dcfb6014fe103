# Where the C library gives a wrong result the program has its own: the
# literal scanner's fused multiply-add (src/eval/exact_fma.cpp) and acosh
# below 1 (own_acosh). mingw-w64's and wasi-libc's are known and chosen in the
# source; for every other C library configure runs a program for each that
# compares the library with the program's own, natively or through
# CMAKE_CROSSCOMPILING_EMULATOR, and defines ARGCALC_OWN_<NAME> where they
# differ. musl's fma gives +0 for -2^-1074 x 2^-2 + 0, whose sign is the
# product's (-0), and its acosh is not NaN from -7937 down (-inf at -8192).
# A cross build that cannot run the check keeps the C library's, unless the
# toolchain file knows it to be wrong (ARGCALC_OWN_<NAME>_UNCHECKED).
#
# ARGCALC_OWN_FMA, ARGCALC_OWN_ACOSH: AUTO (the check), ON or OFF.

# Sets argcalc_own_<name> to whether the program's own is used, after the
# check of checks/library_<name>.cpp, built with the sources after the name.
function(argcalc_check_library name)
  string(TOUPPER ${name} upper)
  set(ARGCALC_OWN_${upper} AUTO CACHE STRING
      "The program's own ${name} instead of the C library's: AUTO (a check at configure), ON or OFF")
  set_property(CACHE ARGCALC_OWN_${upper} PROPERTY STRINGS AUTO ON OFF)
  set(result_variable ARGCALC_LIBRARY_${upper}_RUNS)
  if(MINGW OR ARGCALC_TARGET_IS_WASI)
    set(own ON)
    set(why "this C library's is known to be wrong")
  elseif(NOT ARGCALC_OWN_${upper} STREQUAL "AUTO")
    set(own ${ARGCALC_OWN_${upper}})
    set(why "ARGCALC_OWN_${upper}=${ARGCALC_OWN_${upper}}")
  elseif(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    if(ARGCALC_OWN_${upper}_UNCHECKED)
      set(own ON)
      set(why "the toolchain file knows the target's to be wrong, and this cross build cannot check")
    else()
      set(own OFF)
      set(why "this cross build cannot run the check")
    endif()
  else()
    if(NOT DEFINED ${result_variable})
      message(CHECK_START "Comparing the C library's ${name} with the program's own")
      # With the build type's flags and the options so far (IEEE arithmetic
      # on 32-bit x86 and Alpha), so that the function checked is the one the
      # program calls.
      set(CMAKE_TRY_COMPILE_CONFIGURATION ${CMAKE_BUILD_TYPE})
      get_directory_property(options COMPILE_OPTIONS)
      try_run(${result_variable} compiles
        SOURCES ${PROJECT_SOURCE_DIR}/cmake/checks/library_${name}.cpp ${ARGN}
        CMAKE_FLAGS -DINCLUDE_DIRECTORIES=${PROJECT_SOURCE_DIR}/src
        COMPILE_DEFINITIONS ${options}
        CXX_STANDARD 20
        COMPILE_OUTPUT_VARIABLE compile_output
        RUN_OUTPUT_VARIABLE output)
      if(NOT compiles)
        message(FATAL_ERROR "The check of the C library's ${name} does not build:\n${compile_output}")
      endif()
      string(STRIP "${output}" output)
      if(${result_variable} EQUAL 0)
        message(CHECK_PASS "the same")
      else()
        message(CHECK_FAIL "${output}")
      endif()
      set(ARGCALC_LIBRARY_${upper}_DIFFERENCE "${output}" CACHE INTERNAL
          "The first difference of the C library's ${name} from the program's own")
    endif()
    if(${result_variable} EQUAL 0)
      set(own OFF)
      set(why "the same as the program's own")
    else()
      set(own ON)
      set(why "the C library's is wrong: ${ARGCALC_LIBRARY_${upper}_DIFFERENCE}")
    endif()
  endif()
  if(own)
    message(STATUS "${name}: the program's own (${why})")
  else()
    message(STATUS "${name}: the C library's (${why})")
  endif()
  set(argcalc_own_${name} ${own} PARENT_SCOPE)
endfunction()

argcalc_check_library(fma ${PROJECT_SOURCE_DIR}/src/eval/exact_fma.cpp)
argcalc_check_library(acosh)
