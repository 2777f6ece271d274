# cmake --install into a temporary DESTDIR, and the layout it makes.
if(UNIX AND NOT APPLE)
  add_test(NAME linux_install
    COMMAND ${CMAKE_COMMAND}
      -DBUILD=${CMAKE_BINARY_DIR}
      -DSOURCE=${CMAKE_SOURCE_DIR}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/linux_install
      -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_linux_install.cmake)
endif()
