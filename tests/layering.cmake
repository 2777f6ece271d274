# The libraries' floors: no file of a lower library includes a header of a higher one.
add_test(NAME layering
         COMMAND ${CMAKE_COMMAND} -DZAFO_SOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_layering.cmake)
