# cmake -P script, see tests/windows_resources.cmake.
cmake_minimum_required(VERSION 3.25)

# Little-endian unsigned number from HEX (two hex digits a byte) at byte OFFSET.
function(read_le out hex offset size)
  set(value 0)
  math(EXPR last "${size} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR pos "(${offset} + ${i}) * 2")
    string(SUBSTRING "${hex}" ${pos} 2 byte)
    math(EXPR value "${value} * 256 + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# --- The icon: 48, 32, 16 px in 8-bit, 256 px in 32-bit, 48, 32, 16 px in 32-bit ----
file(READ "${ICO}" ico HEX)
read_le(reserved "${ico}" 0 2)
read_le(type "${ico}" 2 2)
read_le(count "${ico}" 4 2)
if(NOT reserved EQUAL 0 OR NOT type EQUAL 1)
  message(FATAL_ERROR "${ICO} is no icon file")
endif()
set(found)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  math(EXPR entry "6 + 16 * ${i}")
  read_le(width "${ico}" ${entry} 1)
  read_le(height "${ico}" ${entry}+1 1)
  math(EXPR at "${entry} + 12")
  read_le(offset "${ico}" ${at} 4)
  if(width EQUAL 0)
    set(width 256)
  endif()
  if(height EQUAL 0)
    set(height 256)
  endif()
  # The image itself says what it holds: a PNG (IHDR bit depth and colour type) or a DIB.
  math(EXPR pos "${offset} * 2")
  string(SUBSTRING "${ico}" ${pos} 16 magic)
  if(magic STREQUAL "89504e470d0a1a0a")
    math(EXPR at "${offset} + 24")
    read_le(depth "${ico}" ${at} 1)
    math(EXPR at "${offset} + 25")
    read_le(colortype "${ico}" ${at} 1)
    if(depth EQUAL 8 AND colortype EQUAL 6)
      set(bits 32)
    else()
      set(bits "png-${depth}-${colortype}")
    endif()
    # IHDR width, big-endian, must match the directory's.
    math(EXPR at "${offset} + 16")
    read_le(b0 "${ico}" ${at} 1)
    read_le(b1 "${ico}" ${at}+1 1)
    read_le(b2 "${ico}" ${at}+2 1)
    read_le(b3 "${ico}" ${at}+3 1)
    math(EXPR pngwidth "((${b0} * 256 + ${b1}) * 256 + ${b2}) * 256 + ${b3}")
    if(NOT pngwidth EQUAL width)
      message(FATAL_ERROR "image ${i} of ${ICO}: PNG of width ${pngwidth}")
    endif()
  else()
    read_le(headersize "${ico}" ${offset} 4)
    math(EXPR at "${offset} + 14")
    read_le(bits "${ico}" ${at} 2)
    math(EXPR at "${offset} + 4")
    read_le(dibwidth "${ico}" ${at} 4)
    if(NOT headersize EQUAL 40 OR NOT dibwidth EQUAL width)
      message(FATAL_ERROR "image ${i} of ${ICO}: bad bitmap header")
    endif()
  endif()
  list(APPEND found "${width}x${height}x${bits}")
endforeach()
set(expected 48x48x8 32x32x8 16x16x8 256x256x32 48x48x32 32x32x32 16x16x32)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "${ICO} holds ${found}, expected ${expected}")
endif()
message(STATUS "icon: ${found}")

# --- The manifest ------------------------------------------------------------------
file(READ "${MANIFEST}" manifest)
foreach(part
    "name=\"Zafo.exe\" version=\"${VERSION}\""
    "level=\"asInvoker\" uiAccess=\"false\""
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
    "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""
    ">True/pm</dpiAware>"
    ">permonitorv2,permonitor</dpiAwareness>")
  string(FIND "${manifest}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${MANIFEST} lacks ${part}")
  endif()
endforeach()

# --- The resource script, compiled and read back -----------------------------------
if(NOT WINDRES)
  message(STATUS "x86_64-w64-mingw32-windres is not installed: resource compile skipped")
  return()
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${WINDRES}" --preprocessor=cpp -i "${RC}" -O res -o "${WORK}/Zafo.res"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "windres failed on ${RC}:\n${err}")
endif()
execute_process(
  COMMAND "${WINDRES}" -i "${WORK}/Zafo.res" -o "${WORK}/back.rc"
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "windres could not read back ${WORK}/Zafo.res:\n${err}")
endif()
file(READ "${WORK}/back.rc" back)
string(REPLACE "." ", " commas "${VERSION}")
foreach(part
    "\"IDI_ICON1\" 14 /* RT_GROUP_ICON */"
    "0, 1, 7,\t /* Has 7 elements.  */"
    "1 24 /* RT_MANIFEST */"
    " FILEVERSION ${commas}\n PRODUCTVERSION ${commas}\n"
    " FILEOS 0x4\n FILETYPE 0x1\n"
    "BLOCK \"040904B0\""
    "VALUE \"CompanyName\", \"${COMPANY}\""
    "VALUE \"FileDescription\", \"${DESCRIPTION}\""
    "VALUE \"FileVersion\", \"${VERSION}\""
    "VALUE \"InternalName\", \"Zafo. 2024\""
    "VALUE \"LegalCopyright\", \"${COMPANY}\""
    "VALUE \"LongVersion\", \"${COMPANY}\""
    "VALUE \"OriginalFilename\", \"Zafo.exe\""
    "VALUE \"PackageInfo\", \"${DESCRIPTION}\""
    "VALUE \"ProductName\", \"Zafo. 2024\""
    "VALUE \"ProductVersion\", \"${VERSION}\""
    "VALUE \"Release\", \"Development\""
    "VALUE \"Translation\", 0x409, 1200")
  string(FIND "${back}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the compiled resources lack: ${part}")
  endif()
endforeach()
message(STATUS "resources compiled: icon group, manifest and version block as expected")
