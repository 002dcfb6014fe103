# What every package of argcalc (the .deb, the .rpm and the Windows zip) says
# of itself, and that cpack strips the program in each the same way.
set(CPACK_PACKAGE_NAME argcalc)
set(CPACK_PACKAGE_VENDOR "The argcalc authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
