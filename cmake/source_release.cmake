# The source release (cmake --workflow --preset dist): the `dist` target
# writes argcalc-VERSION.tar.gz of the checked-out commit and its SHA256SUMS
# into the build folder. It runs only when asked for; see
# make_source_release.cmake.

add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUT_DIR=${PROJECT_BINARY_DIR}
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/make_source_release.cmake
  COMMENT "Making the source release argcalc-${PROJECT_VERSION}.tar.gz"
  VERBATIM)
