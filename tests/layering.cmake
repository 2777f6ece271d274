# The libraries' floors: no file of a lower library includes a header of a higher one; the
# update logic and what sits beside the program (src/modules, src/helpviewer) include no window;
# the fuzz targets include nothing above core/.
add_test(NAME layering
         COMMAND ${CMAKE_COMMAND} -DZAFO_SOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_layering.cmake)
