# Qt Multimedia and its audio libraries are loaded with the sound module on the first
# sound, not at start: neither the program nor the core library (checked through a test
# executable that links it) may link them.
if(UNIX AND NOT APPLE)
  add_test(NAME zafo_links_no_multimedia
           COMMAND sh -c "for f in \"$@\"; do readelf -d \"$f\" | grep -qi NEEDED || exit 1; \
! readelf -d \"$f\" | grep -i -e multimedia -e pulse || exit 1; done; \
readelf -d \"$0\" | grep -qi multimedia"
                   $<TARGET_FILE:zafo_sound> $<TARGET_FILE:Zafo> $<TARGET_FILE:tst_services>)
endif()
