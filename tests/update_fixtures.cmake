# The stand-in installer that the update tests download, verify and start.
add_executable(zafo_installer_fixture ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/installer_fixture.cpp)
set_target_properties(zafo_installer_fixture PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-fixtures)
foreach(suite IN ITEMS tst_update_client tst_update_window tst_update_install tst_update_trust)
  if(TARGET ${suite})
    add_dependencies(${suite} zafo_installer_fixture)
    target_compile_definitions(${suite} PRIVATE
      ZAFO_INSTALLER_FIXTURE="$<TARGET_FILE:zafo_installer_fixture>")
  endif()
endforeach()
