# The help viewer's window is tested in the test's own process (tst_helpviewer links the
# viewer library); tst_frmhilfe starts the real viewer process beside the test executable.
target_link_libraries(tst_helpviewer PRIVATE zafo_hilfe_view)
add_dependencies(tst_frmhilfe ZafoHilfe)

# The program itself must not load the web engine at start: it may not link it.
if(UNIX AND NOT APPLE)
  add_test(NAME zafo_links_no_webengine
           COMMAND sh -c "readelf -d \"$1\" | grep -qi NEEDED && ! readelf -d \"$1\" | grep -i webengine"
                   sh $<TARGET_FILE:Zafo>)
endif()
