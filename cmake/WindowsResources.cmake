# The executable's Windows resources: icon, manifest and version block. The files are
# configured on every platform, so that the resource compile check runs anywhere; only a
# Windows build compiles them into Zafo.exe.
set(ZAFO_RC_DIR ${CMAKE_BINARY_DIR}/generated/windows)

# A value inside an .rc string: backslashes and quotes doubled.
function(zafo_rc_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\"\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
zafo_rc_string(ZAFO_RC_COMPANY_NAME "${ZAFO_COMPANY_NAME}")
zafo_rc_string(ZAFO_RC_FILE_DESCRIPTION "${ZAFO_FILE_DESCRIPTION}")
set(ZAFO_RC_ICON ${CMAKE_SOURCE_DIR}/packaging/windows/Zafo.ico)
set(ZAFO_RC_MANIFEST ${ZAFO_RC_DIR}/Zafo.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/Zafo.manifest.in ${ZAFO_RC_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/Zafo.rc.in ${ZAFO_RC_DIR}/Zafo.rc @ONLY)

set(ZAFO_WINDOWS_RESOURCES)
if(WIN32)
  enable_language(RC)
  set(ZAFO_WINDOWS_RESOURCES ${ZAFO_RC_DIR}/Zafo.rc)
  if(MSVC)
    # The MSVC linker writes the manifest itself and takes it as a source.
    list(APPEND ZAFO_WINDOWS_RESOURCES ${ZAFO_RC_MANIFEST})
    set_source_files_properties(${ZAFO_RC_DIR}/Zafo.rc PROPERTIES
      COMPILE_DEFINITIONS ZAFO_LINKER_MANIFEST)
  endif()
endif()
