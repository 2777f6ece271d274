# In the sanitizer build (ZAFO_SANITIZE), every test runs with the sanitizers' options:
# any finding fails the test, and leaks inside the third-party libraries listed in
# lsan.supp are not counted. Applied once all tests of this folder are defined.
if(ZAFO_SANITIZE)
  function(zafo_sanitizer_environment)
    set(asan "ASAN_OPTIONS=detect_leaks=1")
    set(others "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0"
               "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    get_property(tests DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY TESTS)
    foreach(test IN LISTS tests)
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${asan} ${others})
    endforeach()
    # The web engine frees some of its own objects with a sized delete of another type;
    # that check is off for the test that loads it into its process.
    set_property(TEST tst_helpviewer APPEND PROPERTY ENVIRONMENT
                 "${asan}:new_delete_type_mismatch=0")
  endfunction()
  cmake_language(DEFER CALL zafo_sanitizer_environment)
endif()
