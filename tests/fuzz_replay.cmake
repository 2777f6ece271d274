# Every fuzz target also builds with the normal compiler as a replay program that runs its
# seed corpus and the inputs that once failed (fuzz/regressions/TARGET) through the same
# property checks.
include(${CMAKE_SOURCE_DIR}/fuzz/libraries.cmake)
file(GLOB ZAFO_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(src IN LISTS ZAFO_FUZZ_TARGETS)
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" target ${name})
  add_executable(${name}_replay ${src} ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp
                 ${CMAKE_SOURCE_DIR}/fuzz/FuzzInput.h)
  zafo_fuzz_link(${name}_replay ${target})
  # A property check without a note prints an empty format on purpose.
  target_compile_options(${name}_replay PRIVATE -Wno-format-zero-length)
  add_test(NAME ${name}_replay COMMAND ${name}_replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target}
           ${CMAKE_SOURCE_DIR}/fuzz/regressions/${target})
  set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT "${ZAFO_TEST_ENV}" TIMEOUT 300)
endforeach()
