# Helper program for the test of the ways out that nobody answers: signals and the end of
# the desktop session.
add_executable(zafo_quit_flow ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/quit_flow.cpp)
target_link_libraries(zafo_quit_flow PRIVATE zafo_windows Qt6::Test)
add_dependencies(zafo_quit_flow zafo_resources)
add_dependencies(tst_quit_signals zafo_quit_flow)
