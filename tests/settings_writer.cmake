# Helper program for the settings store's tests in a child process: saves killed midway,
# saves under a file-size limit, and a save under a system-call tracer.
add_executable(zafo_settings_writer ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/settings_writer.cpp)
target_link_libraries(zafo_settings_writer PRIVATE zafo_windows)
add_dependencies(tst_graffitisettings zafo_settings_writer)
