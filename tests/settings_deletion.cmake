# Helper program for the settings dialog's deletion test: the program's start driven by a
# user who deletes the settings file from the settings window.
add_executable(zafo_settings_deletion_flow ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/settings_deletion_flow.cpp)
target_link_libraries(zafo_settings_deletion_flow PRIVATE zafo_windows Qt6::Test)
add_dependencies(zafo_settings_deletion_flow zafo_resources)
add_dependencies(tst_settings_deletion zafo_settings_deletion_flow)
