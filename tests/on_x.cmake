# Rows that the offscreen platform cannot run, run again on a private X server: the
# calculator's user edits include a middle-click paste of the X selection.
if(UNIX AND NOT APPLE)
  add_test(NAME tst_calculator_on_x
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/on-x.sh $<TARGET_FILE:tst_calculator>
                   everyUserEditComputes)
  set(ZAFO_ON_X_ENV ${ZAFO_TEST_ENV})
  list(REMOVE_ITEM ZAFO_ON_X_ENV "QT_QPA_PLATFORM=offscreen")
  set_tests_properties(tst_calculator_on_x PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                                                      ENVIRONMENT "${ZAFO_ON_X_ENV}")
endif()
