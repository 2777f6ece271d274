# A module of another build (tests/child_programs/stale_module.cpp), which the program must refuse
# as it refuses a missing one, and a helper program that plays a sound through the sound
# service with whatever module lies beside it. The tests copy them into folders of their
# own under the modules' names.
add_library(zafo_stale_module MODULE ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/stale_module.cpp)
target_include_directories(zafo_stale_module PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zafo_stale_module PRIVATE Qt6::Core zafo_warnings)
set_target_properties(zafo_stale_module PROPERTIES
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

add_executable(zafo_sound_probe ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/sound_probe.cpp)
target_link_libraries(zafo_sound_probe PRIVATE zafo_platform)

foreach(suite tst_modules tst_update_client)
  add_dependencies(${suite} zafo_stale_module)
  target_compile_definitions(${suite} PRIVATE
    ZAFO_STALE_MODULE="$<TARGET_FILE:zafo_stale_module>")
endforeach()
add_dependencies(tst_modules zafo_sound_probe zafo_network)
target_compile_definitions(tst_modules PRIVATE
  ZAFO_SOUND_PROBE="$<TARGET_FILE:zafo_sound_probe>"
  ZAFO_SOUND_MODULE="$<TARGET_FILE:zafo_sound>"
  ZAFO_NETWORK_MODULE="$<TARGET_FILE:zafo_network>")
