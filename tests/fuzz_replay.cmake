# Every fuzz target also builds with the normal compiler as a replay program that runs its
# seed corpus and the inputs that once failed (fuzz/regressions/TARGET) through the same
# property checks. Each links what its fuzz target links (fuzz/CMakeLists.txt): zafo_core
# and libsodium, every library kept in its dynamic section for core_links to read.
file(GLOB ZAFO_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(src IN LISTS ZAFO_FUZZ_TARGETS)
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" target ${name})
  add_executable(${name}_replay ${src} ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp
                 ${CMAKE_SOURCE_DIR}/fuzz/FuzzInput.h)
  target_link_libraries(${name}_replay PRIVATE zafo_core PkgConfig::SODIUM)
  target_link_options(${name}_replay PRIVATE LINKER:--no-as-needed)
  # A property check without a note prints an empty format on purpose.
  target_compile_options(${name}_replay PRIVATE -Wno-format-zero-length)
  add_test(NAME ${name}_replay COMMAND ${name}_replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target}
           ${CMAKE_SOURCE_DIR}/fuzz/regressions/${target})
  set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT "${ZAFO_TEST_ENV}" TIMEOUT 300)
endforeach()
