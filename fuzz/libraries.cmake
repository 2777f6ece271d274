# The one library each fuzz target links, for the libFuzzer build (fuzz/CMakeLists.txt), the
# replays (tests/fuzz_replay.cmake) and the check of core's links (tests/core_links.cmake):
# zafo_core unless named here, so a target whose code reaches above core/ does not build.
# The installer check loads the network module through the update code.
function(zafo_fuzz_library fuzz_name out)
  if(fuzz_name STREQUAL "installer_signature")
    set(${out} zafo_windows PARENT_SCOPE)
  else()
    set(${out} zafo_core PARENT_SCOPE)
  endif()
endfunction()

function(zafo_fuzz_link target_name fuzz_name)
  zafo_fuzz_library(${fuzz_name} library)
  target_link_libraries(${target_name} PRIVATE ${library})
  # libsodium signs the generated installers of the signature target.
  if(fuzz_name STREQUAL "installer_signature")
    target_link_libraries(${target_name} PRIVATE PkgConfig::SODIUM)
  endif()
endfunction()
