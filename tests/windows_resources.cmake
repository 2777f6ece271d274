# The Windows resources: the application icon's seven images, and (where the MinGW
# resource compiler is installed) a compile of the configured Zafo.rc, read back.
find_program(ZAFO_WINDRES x86_64-w64-mingw32-windres)
add_test(NAME windows_resources
  COMMAND ${CMAKE_COMMAND}
    -DICO=${CMAKE_SOURCE_DIR}/packaging/windows/Zafo.ico
    -DRC=${ZAFO_RC_DIR}/Zafo.rc
    -DMANIFEST=${ZAFO_RC_MANIFEST}
    -DWINDRES=${ZAFO_WINDRES}
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows_resources
    -DVERSION=${PROJECT_VERSION}
    -DCOMPANY=${ZAFO_COMPANY_NAME}
    -DDESCRIPTION=${ZAFO_FILE_DESCRIPTION}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_windows_resources.cmake)
