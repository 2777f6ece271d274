# Helper program for the update client's test of downloads that the disk refuses: the
# update window in a child process with a file-size limit.
add_executable(zafo_update_download ${CMAKE_CURRENT_SOURCE_DIR}/child_programs/update_download.cpp)
target_link_libraries(zafo_update_download PRIVATE zafo_windows)
add_dependencies(tst_update_client zafo_update_download)
target_compile_definitions(tst_update_client PRIVATE
  ZAFO_UPDATE_DOWNLOAD_HELPER="$<TARGET_FILE:zafo_update_download>")
