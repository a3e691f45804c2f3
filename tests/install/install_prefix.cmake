cmake_minimum_required(VERSION 3.25)
# Installs the build into a fresh prefix and runs the installed game from
# another folder: it must find its assets beside itself, take RUNWAY_ASSETS
# over them, and name a RUNWAY_ASSETS that holds no assets in one line.
#   cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DWORK=<scratch dir> -DPLATFORM=ON|OFF -P install_prefix.cmake
set(P "${WORK}/prefix")
set(elsewhere "${WORK}/elsewhere")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${elsewhere}")

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${P}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("cmake --install failed (${status}): ${err}")
endif()

# What is installed, and nothing of the tests or benchmarks.
file(GLOB bins RELATIVE "${P}/bin" "${P}/bin/*")
if(NOT bins STREQUAL "runway")
  fail("bin/ holds \"${bins}\" instead of the game alone")
endif()
foreach(f share/runway-duel/settings.json share/runway-duel/scenes/MainMenu.json share/runway-duel/prefabs/StylingItemButton.json
          share/doc/runway-duel/copyright)
  if(NOT EXISTS "${P}/${f}")
    fail("${f} is not installed")
  endif()
endforeach()
file(GLOB_RECURSE docs "${P}/share/runway-duel/*.md")
if(docs)
  fail("developer notes installed with the assets: ${docs}")
endif()

if(PLATFORM)
  set(entry "${P}/share/applications/runway-duel.desktop")
  if(NOT EXISTS "${entry}")
    fail("no desktop entry at ${entry}")
  endif()
  file(READ "${entry}" text)
  foreach(want "Name=Runway Duel" "Exec=${P}/bin/runway" "Icon=runway-duel" "Type=Application" "Categories=Game;")
    string(FIND "\n${text}" "\n${want}" at)
    if(at EQUAL -1)
      fail("the desktop entry lacks \"${want}\":\n${text}")
    endif()
  endforeach()
  execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    fail("desktop-file-validate ${entry} (${status}): ${out}${err}")
  endif()
  set(icons "${P}/share/icons/hicolor")
  if(NOT EXISTS "${icons}/scalable/apps/runway-duel.svg")
    fail("no scalable icon")
  endif()
  foreach(size 16 32 48 64 128 256 512)
    set(png "${icons}/${size}x${size}/apps/runway-duel.png")
    if(NOT EXISTS "${png}")
      fail("no ${size}x${size} icon")
    endif()
    # The PNG header's width and height (big-endian, bytes 16 to 23).
    file(READ "${png}" ihdr OFFSET 16 LIMIT 8 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex_size "${hex_size}")
    string(LENGTH "${hex_size}" n)
    while(n LESS 8)
      string(PREPEND hex_size "0")
      math(EXPR n "${n} + 1")
    endwhile()
    if(NOT ihdr STREQUAL "${hex_size}${hex_size}")
      fail("${png} is not ${size}x${size} (header ${ihdr})")
    endif()
  endforeach()
endif()

# The installed copy, run from elsewhere: each case is the RUNWAY_ASSETS value
# ("-" for unset), the exit status, and a text its output must hold.
set(cases
  "-|0|scenes in ${P}/share/runway-duel/scenes, no faults"
  "${P}/share/runway-duel|0|scenes in ${P}/share/runway-duel/scenes, no faults"
  "${SOURCE}/assets|0|scenes in ${SOURCE}/assets/scenes, no faults"
  "${P}/nothing-here|2|runway: RUNWAY_ASSETS=\"${P}/nothing-here\" is not the game's assets folder: no such folder"
  "${P}/share|2|runway: RUNWAY_ASSETS=\"${P}/share\" is not the game's assets folder: no scenes folder in it")
foreach(c ${cases})
  string(REPLACE "|" ";" c "${c}")
  list(GET c 0 assets)
  list(GET c 1 want_status)
  list(GET c 2 want)
  if(assets STREQUAL "-")
    set(env -u RUNWAY_ASSETS)
  else()
    set(env "RUNWAY_ASSETS=${assets}")
  endif()
  execute_process(COMMAND env ${env} "${P}/bin/runway" --check-scenes WORKING_DIRECTORY "${elsewhere}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}${err}" "${want}" at)
  if(NOT status EQUAL want_status OR at EQUAL -1)
    fail("RUNWAY_ASSETS=${assets}: exit ${status} (wanted ${want_status}), output:\n${out}${err}\nwanted: ${want}")
  endif()
  if(want_status EQUAL 2 AND NOT err STREQUAL "${want}\n")
    fail("RUNWAY_ASSETS=${assets}: wanted one line on standard error, got:\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
