# The tree keeps the root .clang-format: this test fails on any source file that
# clang-format would change. Where clang-format is missing it is skipped with a message
# (./zafo test installs it).
find_program(ZAFO_CLANG_FORMAT NAMES clang-format clang-format-14)
add_test(NAME format
         COMMAND ${CMAKE_COMMAND} -DZAFO_SOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DZAFO_CLANG_FORMAT=${ZAFO_CLANG_FORMAT}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_format.cmake)
set_tests_properties(format PROPERTIES SKIP_REGULAR_EXPRESSION "format check skipped")
