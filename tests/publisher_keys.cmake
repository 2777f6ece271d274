# The build's own list of publisher keys, the way from the cache value into the program: a
# test built once with two keys written as one might by hand (blanks around them, an empty
# entry between), signed by the second. The pieces of the update that read the list are
# compiled into it with a generated header of its own; the test links nothing else of the
# program, so no other code sees those values. The keys are made at configure time.
function(zafo_publisher_keys_test)
  find_program(ZAFO_MINISIGN minisign)
  if(NOT ZAFO_MINISIGN)
    message(STATUS "minisign not found: the build's publisher key list is not tested")
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/publisher-keys)
  file(MAKE_DIRECTORY ${dir})
  foreach(k IN ITEMS first second)
    if(NOT EXISTS ${dir}/${k}.pub OR NOT EXISTS ${dir}/${k}.sec)
      execute_process(COMMAND ${ZAFO_MINISIGN} -G -f -W -p ${k}.pub -s ${k}.sec
                      WORKING_DIRECTORY ${dir} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "minisign could not make a test key pair in ${dir}")
      endif()
    endif()
    file(STRINGS ${dir}/${k}.pub lines)
    list(GET lines 1 key_${k})
  endforeach()
  set(ZAFO_PUBLISHER_KEYS " ${key_first} ;; ${key_second} ")
  configure_file(${CMAKE_SOURCE_DIR}/src/app/BuildConfig.h.in ${dir}/generated/BuildConfig.h
                 @ONLY)
  add_executable(tst_build_publisher_keys
    ${CMAKE_CURRENT_SOURCE_DIR}/keylist/tst_build_publisher_keys.cpp
    ${CMAKE_SOURCE_DIR}/src/update/UpdateServer.cpp
    ${CMAKE_SOURCE_DIR}/src/update/InstallerSignature.cpp
    ${CMAKE_SOURCE_DIR}/src/update/NetworkAccess.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/modules/ModuleLoader.cpp)
  target_include_directories(tst_build_publisher_keys BEFORE PRIVATE ${dir}/generated
                             ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tst_build_publisher_keys PRIVATE zafo_core Qt6::Test)
  target_compile_definitions(tst_build_publisher_keys PRIVATE
    ZAFO_FIRST_KEY="${key_first}" ZAFO_SECOND_KEY="${key_second}"
    ZAFO_SECOND_SECRET_KEY="${dir}/second.sec")
  add_dependencies(tst_build_publisher_keys zafo_network)
  add_test(NAME tst_build_publisher_keys COMMAND tst_build_publisher_keys)
  set_tests_properties(tst_build_publisher_keys PROPERTIES ENVIRONMENT "${ZAFO_TEST_ENV}"
                       TIMEOUT 120)
endfunction()
zafo_publisher_keys_test()
