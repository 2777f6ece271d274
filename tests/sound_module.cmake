# Qt Multimedia and its audio libraries are loaded with the sound module (zafo_sound) on
# the first sound, not at start: the module links them, and neither the program nor the
# program's static libraries (checked through tst_services, a test executable that links
# them) may.
if(UNIX AND NOT APPLE)
  add_test(NAME zafo_links_no_multimedia
           COMMAND sh -c "for f in \"$@\"; do readelf -d \"$f\" | grep -qi NEEDED || exit 1; \
! readelf -d \"$f\" | grep -i -e multimedia -e pulse || exit 1; done; \
readelf -d \"$0\" | grep -qi multimedia"
                   $<TARGET_FILE:zafo_sound> $<TARGET_FILE:Zafo> $<TARGET_FILE:tst_services>)
endif()
