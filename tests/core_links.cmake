# zafo_core links Qt Core and nothing of Qt above it: the probe (linked to zafo_core alone,
# every linked library kept in its dynamic section), every suite that links only zafo_core
# and every fuzz replay (tests/fuzz_replay.cmake) may name no Qt library but Core and Test.
add_executable(zafo_core_probe ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/core_probe.cpp)
target_link_libraries(zafo_core_probe PRIVATE zafo_core)
target_link_options(zafo_core_probe PRIVATE LINKER:--no-as-needed)
set(ZAFO_CORE_LINKED zafo_core_probe ${ZAFO_CORE_TESTS})
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(src IN LISTS fuzz_sources)
  get_filename_component(name ${src} NAME_WE)
  list(APPEND ZAFO_CORE_LINKED ${name}_replay)
endforeach()
set(ZAFO_CORE_LINKED_FILES)
foreach(target IN LISTS ZAFO_CORE_LINKED)
  list(APPEND ZAFO_CORE_LINKED_FILES "$<TARGET_FILE:${target}>")
endforeach()
add_test(NAME core_links
         COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} "-DFILES=${ZAFO_CORE_LINKED_FILES}"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_core_links.cmake)
