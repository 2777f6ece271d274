# Qt Network, libsodium and the TLS and Kerberos libraries behind them load with the network
# module on the first transfer or signature check, not at start: neither the program nor the
# update window's test program, built from the same code, may link them.
if(UNIX AND NOT APPLE)
  add_test(NAME zafo_links_no_network
           COMMAND sh -c "for f in \"$@\"; do readelf -d \"$f\" | grep -qi NEEDED || exit 1; \
! readelf -d \"$f\" | grep -i -e network -e sodium -e ssl -e krb5 || exit 1; done; \
readelf -d \"$0\" | grep -qi network && readelf -d \"$0\" | grep -qi sodium"
                   $<TARGET_FILE:zafo_network> $<TARGET_FILE:Zafo>
                   $<TARGET_FILE:zafo_update_download>)
endif()
