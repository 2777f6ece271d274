# Helper program for the settings store's test that kills a process in the middle of saves.
add_executable(zafo_settings_writer ${CMAKE_CURRENT_SOURCE_DIR}/helpers/settings_writer.cpp)
target_link_libraries(zafo_settings_writer PRIVATE zafo_windows)
add_dependencies(tst_graffitisettings zafo_settings_writer)
