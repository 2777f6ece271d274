# cmake -P script, see tests/linux_install.cmake.
cmake_minimum_required(VERSION 3.25)

function(fail)
  message(FATAL_ERROR ${ARGN})
endfunction()

set(prefix /opt/zafo-test)
set(root "${WORK}/root")
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${root}"
          ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed:\n${out}\n${err}")
endif()
set(top "${root}${prefix}")

# The executable and its resource folder, with every shipped file.
if(NOT EXISTS "${top}/lib/zafo/Zafo" OR IS_DIRECTORY "${top}/lib/zafo/Zafo")
  fail("no executable ${top}/lib/zafo/Zafo")
endif()
if(NOT EXISTS "${top}/lib/zafo/libzafo_sound.so")
  fail("no sound module ${top}/lib/zafo/libzafo_sound.so")
endif()
file(GLOB shipped RELATIVE "${SOURCE}/resources/files" "${SOURCE}/resources/files/*")
list(REMOVE_ITEM shipped .gitkeep)
file(GLOB installed RELATIVE "${top}/lib/zafo/Resources" "${top}/lib/zafo/Resources/*")
list(SORT shipped)
list(SORT installed)
if(NOT installed STREQUAL shipped OR NOT "file2x@3x.png" IN_LIST installed
   OR NOT "sonar-ping-95840.mp3" IN_LIST installed)
  fail("lib/zafo/Resources holds ${installed}")
endif()

# bin/zafo: a relative link to the executable.
if(NOT IS_SYMLINK "${top}/bin/zafo")
  fail("${top}/bin/zafo is no link")
endif()
file(READ_SYMLINK "${top}/bin/zafo" target)
if(NOT target STREQUAL "../lib/zafo/Zafo")
  fail("bin/zafo points to ${target}")
endif()
file(REAL_PATH "${top}/bin/zafo" resolved)
file(REAL_PATH "${top}/lib/zafo/Zafo" exe)
if(NOT resolved STREQUAL exe)
  fail("bin/zafo resolves to ${resolved}")
endif()

# The desktop entry names the installed program and its icon.
file(READ "${top}/share/applications/zafo.desktop" desktop)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Zafo. 2024"
    "Comment=Netto, Brutto und Mehrwertsteuer berechnen" "Exec=${prefix}/bin/zafo" "Icon=zafo")
  string(FIND "${desktop}\n" "${line}\n" at)
  if(at LESS 0)
    fail("zafo.desktop lacks the line ${line}")
  endif()
endforeach()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${top}/share/applications/zafo.desktop"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("desktop-file-validate: ${out}")
  endif()
endif()

# The hicolor icons: PNGs of their folder's size.
foreach(size 16 32 48 256)
  set(icon "${top}/share/icons/hicolor/${size}x${size}/apps/zafo.png")
  if(NOT EXISTS "${icon}")
    fail("no icon ${icon}")
  endif()
  file(READ "${icon}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 magic)
  string(SUBSTRING "${head}" 32 16 dims)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(LENGTH "${hex}" len)
  while(len LESS 8)
    string(PREPEND hex 0)
    string(LENGTH "${hex}" len)
  endwhile()
  if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT dims STREQUAL "${hex}${hex}")
    fail("${icon} is no ${size} x ${size} PNG")
  endif()
endforeach()
message(STATUS "installed layout under ${top} as expected")
