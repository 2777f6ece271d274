# End-to-end tour: the real program on a private X server, driven with xdotool
# (tests/tour/run-tour.sh). The test reports itself skipped when the X tools are missing.
if(UNIX AND NOT APPLE)
  find_package(X11 QUIET)
  set(ZAFO_TOUR_ARGS --program $<TARGET_FILE:Zafo>
      --screens ${CMAKE_BINARY_DIR}/screens --work ${CMAKE_BINARY_DIR}/tour)
  if(X11_FOUND)
    # Sends the close request of a window manager's close box, which bare Xvfb lacks.
    add_executable(zafo_tour_close ${CMAKE_CURRENT_SOURCE_DIR}/tour/wm_close.cpp)
    target_link_libraries(zafo_tour_close PRIVATE X11::X11)
    list(APPEND ZAFO_TOUR_ARGS --closer $<TARGET_FILE:zafo_tour_close>)
  endif()

  # The names the program may look up: the hosts of the build's addresses.
  set(ZAFO_TOUR_HOSTS "")
  foreach(address IN ITEMS "${ZAFO_UPDATE_SERVER}" "${ZAFO_MAKER_SITE}" "${ZAFO_HOME_PAGE}"
                           "${ZAFO_FORUM_SITE}" "${ZAFO_HELP_SITE}" "${ZAFO_PLIX_SITE}"
                           "${ZAFO_SOCIAL_PAGE}" "${ZAFO_DONATION_PAGE}")
    if(address MATCHES "^[a-zA-Z]+://([^/:]+)")
      list(APPEND ZAFO_TOUR_HOSTS "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES ZAFO_TOUR_HOSTS)
  string(REPLACE ";" " " ZAFO_TOUR_HOSTS "${ZAFO_TOUR_HOSTS}")

  # The values that the program's title, links and feedback e-mail are built from.
  list(APPEND ZAFO_TOUR_ARGS --build "maker=${ZAFO_MAKER_SITE}" --build "plix=${ZAFO_PLIX_SITE}"
       --build "social=${ZAFO_SOCIAL_PAGE}" --build "forum=${ZAFO_FORUM_SITE}"
       --build "donation=${ZAFO_DONATION_PAGE}" --build "feedback=${ZAFO_FEEDBACK_ADDRESS}"
       --build "version=${PROJECT_VERSION}")

  add_test(NAME tour COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tour/run-tour.sh ${ZAFO_TOUR_ARGS}
                             --hosts "${ZAFO_TOUR_HOSTS}")
  set(ZAFO_TOUR_ENV "")
  if(ZAFO_UID STREQUAL "0")
    # The help viewer's web engine refuses to run as root inside its sandbox.
    list(APPEND ZAFO_TOUR_ENV "QTWEBENGINE_DISABLE_SANDBOX=1")
  endif()
  # The longest test: a high cost makes CTest start it first when it runs tests in parallel.
  set_tests_properties(tour PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 COST 1000
                                       ENVIRONMENT "${ZAFO_TOUR_ENV}")
endif()
