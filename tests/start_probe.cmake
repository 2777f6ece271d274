# Helper program for the start-up test: the program's own main() with a probe beside it
# that reports the main window's layout direction and quits.
add_executable(zafo_start_probe ${CMAKE_SOURCE_DIR}/src/main.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/start_probe.cpp)
target_link_libraries(zafo_start_probe PRIVATE zafo_windows)
add_dependencies(zafo_start_probe zafo_resources)
add_dependencies(tst_startup zafo_start_probe)
