# Run by cpack on the Windows zip it has just made: the zip is written again
# from the same staged files by reproducible_zip.py, with no owner, in name
# order, at the commit's time. CPack's ZIP generator records the builder's
# uid and gid in every entry (CMake before 4.3), so two users would get two
# zips; `cmake -E tar` does the same.
find_program(ARGCALC_PYTHON3 python3)
if(NOT ARGCALC_PYTHON3)
  message(FATAL_ERROR "The Windows zip is written by python3, which is not installed "
                      "(Debian: apt-get install python3)")
endif()
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE "${zip}")
  execute_process(COMMAND ${ARGCALC_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/reproducible_zip.py
                          "${zip}" "${CPACK_TOPLEVEL_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
