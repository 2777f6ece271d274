# Fails when a file includes a header of a library above its own, or when the platform's
# parts reach into each other's folders other than downwards (kit and pack to services/,
# services/ to modules/).
#   platform/modules   may include platform/modules (the modules' interfaces and loader,
#                      shared with the modules themselves)
#   platform/services  may include platform/modules, platform/services
#   platform/pack      may include platform/services, platform/pack
#   platform/kit       may include platform/services, platform/kit
#   app                may include platform/..., app
# The windows (calculator, settings, update, info) may include all of these and each other.
set(rules
  "platform/modules|app/|calculator/|settings/|update/|info/|helpers/|platform/services/|platform/pack/|platform/kit/"
  "platform/services|app/|calculator/|settings/|update/|info/|helpers/|platform/pack/|platform/kit/"
  "platform/pack|app/|calculator/|settings/|update/|info/|helpers/|platform/kit/|platform/modules/"
  "platform/kit|app/|calculator/|settings/|update/|info/|helpers/|platform/pack/|platform/modules/"
  "app|calculator/|settings/|update/|info/|helpers/")
set(failures 0)
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  file(GLOB_RECURSE files ${ZAFO_SOURCE_DIR}/src/${folder}/*.cpp ${ZAFO_SOURCE_DIR}/src/${folder}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include \"")
    foreach(line IN LISTS lines)
      foreach(forbidden IN LISTS parts)
        string(FIND "${line}" "\"${forbidden}" at)
        if(NOT at EQUAL -1)
          file(RELATIVE_PATH shown ${ZAFO_SOURCE_DIR} ${file})
          message("${shown}: ${line}   (src/${folder} must not include ${forbidden})")
          math(EXPR failures "${failures} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) point up")
endif()
message(STATUS "no include points up")
