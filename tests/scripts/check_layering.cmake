# Fails when a file includes a header of a library above its own, or when the platform's
# parts reach into each other's folders other than downwards (kit and pack to services/,
# services/ to modules/).
#   core               may include core (Qt Core only, the lowest floor)
#   platform/modules   may include core, platform/modules (the modules' interfaces and
#                      loader, shared with the modules themselves)
#   platform/services  may include core, platform/modules, platform/services
#   platform/pack      may include core, platform/services, platform/pack
#   platform/kit       may include core, platform/services, platform/kit
#   app                may include core, platform/..., app
# The windows (calculator, settings, update, info) may include all of these and each other,
# with two limits: the update logic includes no window, not even the update window
# (update/frmUpdate.h), and what sits beside the program (modules/ and helpviewer/: the
# loaded modules and the help viewer) includes no window either.
# The fuzz targets (fuzz/, written "../fuzz" since the folders are named from src/) link
# zafo_core alone and include nothing above it.
cmake_minimum_required(VERSION 3.25)
set(rules
  "core|platform/|app/|calculator/|settings/|update/|info/|modules/|helpviewer/"
  "platform/modules|app/|calculator/|settings/|update/|info/|modules/|helpviewer/|platform/services/|platform/pack/|platform/kit/"
  "platform/services|app/|calculator/|settings/|update/|info/|modules/|helpviewer/|platform/pack/|platform/kit/"
  "platform/pack|app/|calculator/|settings/|update/|info/|modules/|helpviewer/|platform/kit/|platform/modules/"
  "platform/kit|app/|calculator/|settings/|update/|info/|modules/|helpviewer/|platform/pack/|platform/modules/"
  "app|calculator/|settings/|update/|info/|modules/|helpviewer/"
  "update|update/frmUpdate.h|calculator/|settings/|info/|modules/|helpviewer/"
  "modules|calculator/|settings/|update/|info/|helpviewer/"
  "helpviewer|calculator/|settings/|update/|info/|modules/"
  "../fuzz|platform/|app/|calculator/|settings/|update/|info/|modules/|helpviewer/")
# Files that their folder's rule leaves out: the update window itself, and the main
# window's side of the start check (Window1::Updatecheck and Timer1_Action), which opens
# the update window when a newer version is found.
set(exempt_files update/frmUpdate.cpp update/frmUpdate.h update/UpdateCheck.cpp)
# Includes that a rule allows although they point where it forbids, as "folder|header".
set(allowed_includes)
set(failures 0)
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  file(GLOB_RECURSE files ${ZAFO_SOURCE_DIR}/src/${folder}/*.cpp ${ZAFO_SOURCE_DIR}/src/${folder}/*.h)
  if(NOT files)
    message(FATAL_ERROR "src/${folder} holds no source: the rule names a folder that is gone")
  endif()
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${ZAFO_SOURCE_DIR}/src ${file})
    if(relative IN_LIST exempt_files)
      continue()
    endif()
    file(STRINGS ${file} lines REGEX "^#include \"")
    foreach(line IN LISTS lines)
      foreach(forbidden IN LISTS parts)
        string(FIND "${line}" "\"${forbidden}" at)
        if(at EQUAL -1)
          continue()
        endif()
        set(allowed FALSE)
        foreach(exception IN LISTS allowed_includes)
          string(REPLACE "|" ";" exception "${exception}")
          list(GET exception 0 where)
          list(GET exception 1 header)
          string(FIND "${relative}" "${where}/" position)
          if(position EQUAL 0 AND line STREQUAL "#include \"${header}\"")
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          set(shown_file "src/${relative}")
          set(shown_folder "src/${folder}")
          cmake_path(NORMAL_PATH shown_file)
          cmake_path(NORMAL_PATH shown_folder)
          message("${shown_file}: ${line}   (${shown_folder} must not include ${forbidden})")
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
