# Prints, as a CMake list, the command words that run a program of one
# target on this machine (nothing for this machine's own), for the scripts
# that run the release's programs:
#   cmake -DARGCALC_TARGET=arm64 -P cmake/print_emulator.cmake
#   cmake -DARGCALC_TARGET=windows -P cmake/print_emulator.cmake
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
argcalc_target_emulator(${ARGCALC_TARGET} words)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${words}")
