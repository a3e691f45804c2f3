cmake_minimum_required(VERSION 3.25)
# Builds the Debian package of the build and checks its control data and
# contents: the runtime libraries and the font among its dependencies, the
# game, its assets, its desktop entry and icons under /usr, and its licence
# as the Debian copyright file.
#   cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DWORK=<scratch dir> -P deb_package.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

execute_process(COMMAND cpack -G DEB -B "${WORK}" WORKING_DIRECTORY "${BUILD}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB deb "${WORK}/runway-duel_*.deb")
if(NOT status EQUAL 0 OR NOT deb)
  fail("cpack -G DEB failed (${status}):\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb -f "${deb}" Package Depends Section OUTPUT_VARIABLE control RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("dpkg-deb -f ${deb} failed (${status})")
endif()
string(REGEX MATCH "Depends: [^\n]*" depends "${control}")
foreach(lib libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 fonts-dejavu-core)
  if(NOT depends MATCHES "[ ,]${lib}( |,|$)")
    fail("the package does not depend on ${lib}: ${depends}")
  endif()
endforeach()
if(NOT control MATCHES "Package: runway-duel\n" OR NOT control MATCHES "Section: games")
  fail("unexpected control fields:\n${control}")
endif()

execute_process(COMMAND dpkg-deb -c "${deb}" OUTPUT_VARIABLE contents RESULT_VARIABLE status)
foreach(f usr/bin/runway usr/share/runway-duel/scenes/MainMenu.json usr/share/runway-duel/settings.json
          usr/share/applications/runway-duel.desktop usr/share/icons/hicolor/scalable/apps/runway-duel.svg
          usr/share/icons/hicolor/48x48/apps/runway-duel.png usr/share/doc/runway-duel/copyright)
  string(FIND "${contents}" " ./${f}\n" at)
  if(at EQUAL -1)
    fail("the package lacks ${f}:\n${contents}")
  endif()
endforeach()
if(contents MATCHES "_tests|_bench|test_host")
  fail("the package carries tests or benchmarks:\n${contents}")
endif()

execute_process(COMMAND dpkg-deb -x "${deb}" "${WORK}/root" RESULT_VARIABLE status)
file(STRINGS "${WORK}/root/usr/share/applications/runway-duel.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=/usr/bin/runway")
  fail("the packaged desktop entry runs \"${exec}\", not /usr/bin/runway")
endif()
# Debian policy: the copyright file is the project's licence, word for word.
file(READ "${WORK}/root/usr/share/doc/runway-duel/copyright" copyright)
file(READ "${SOURCE}/LICENSE" license)
if(NOT copyright STREQUAL license OR NOT copyright MATCHES "MIT License")
  fail("usr/share/doc/runway-duel/copyright is not the project's LICENSE")
endif()
execute_process(COMMAND stat -c %a "${WORK}/root/usr/share/doc/runway-duel/copyright" OUTPUT_VARIABLE mode
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "644")
  fail("the copyright file has mode ${mode}, not 644")
endif()
file(REMOVE_RECURSE "${WORK}")
