# A small executable that reports the resource folder it sees; tst_pictures copies it into
# temporary folders to check where the program looks for its pictures and sounds.
add_executable(zafo_resource_probe ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/resource_probe.cpp)
target_link_libraries(zafo_resource_probe PRIVATE zafo_windows)
add_dependencies(tst_pictures zafo_resource_probe)
target_compile_definitions(tst_pictures PRIVATE
  ZAFO_RESOURCE_PROBE="$<TARGET_FILE:zafo_resource_probe>")
