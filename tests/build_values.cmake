# A build configured with the publisher key's old name stops, naming the new one.
add_test(NAME old_publisher_key
         COMMAND ${CMAKE_COMMAND} -DZAFO_SOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_old_publisher_key.cmake)
