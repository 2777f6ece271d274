# Runs clang-format --dry-run -Werror over the sources of src/, tests/, bench/ and fuzz/.
if(NOT ZAFO_CLANG_FORMAT OR NOT EXISTS "${ZAFO_CLANG_FORMAT}")
  message("clang-format is not installed: format check skipped")
  return()
endif()
set(files)
foreach(dir src tests bench fuzz)
  file(GLOB_RECURSE found "${ZAFO_SOURCE_DIR}/${dir}/*.cpp" "${ZAFO_SOURCE_DIR}/${dir}/*.h")
  list(APPEND files ${found})
endforeach()
list(SORT files)
execute_process(COMMAND "${ZAFO_CLANG_FORMAT}" --dry-run -Werror ${files}
                WORKING_DIRECTORY "${ZAFO_SOURCE_DIR}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message("${errors}")
  message(FATAL_ERROR "These files differ from the root .clang-format; format them with "
                      "clang-format -i (or git clang-format), keeping one-row-per-line test "
                      "tables between // clang-format off and // clang-format on.")
endif()
list(LENGTH files count)
message("format: ${count} files match the root .clang-format")
