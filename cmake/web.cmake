# The browser build (emcmake cmake -DRUNWAY_WEB_DEPS=PREFIX; see ./dev web):
# the libraries come from PREFIX (tools/web/deps.sh builds them), under the
# names the desktop build finds them by; nlohmann-json is the system's
# header-only copy, copied beside the build so that no system header folder
# is on the browser build's include path.
if(NOT RUNWAY_WEB_DEPS OR NOT EXISTS "${RUNWAY_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "the browser build needs -DRUNWAY_WEB_DEPS=<prefix of tools/web/deps.sh>")
endif()
set(RUNWAY_BENCH OFF CACHE BOOL "" FORCE)
set(RUNWAY_FUZZ OFF CACHE BOOL "" FORCE)

file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/web-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/web-include)

function(runway_web_lib target file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${RUNWAY_WEB_DEPS}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${RUNWAY_WEB_DEPS}/include;${RUNWAY_WEB_DEPS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
runway_web_lib(SQLite::SQLite3 libsqlite3.a)
runway_web_lib(SDL2::SDL2 libSDL2.a)
runway_web_lib(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
runway_web_lib(freetype libfreetype.a)
runway_web_lib(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 freetype)
runway_web_lib(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)

# C++ exceptions (the JSON reader throws) in every object and at the link.
# Timed sequences hand over to one another by tail calls (an awaited
# sequence resumes its parent): WebAssembly's tail calls, which current
# browsers have. The older C++ library's coroutines warn of their future.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_link_options($<$<CONFIG:Release>:-O2>)

# The page's files: runway.js, runway.wasm and runway.data (the assets and the
# fonts at the paths the game reads them from), beside index.html.
set(RUNWAY_ASSETS_DIR "/assets")
function(runway_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME runway SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
  set(dejavu /usr/share/fonts/truetype/dejavu)
  # What SDL's own browser code calls on the page (its sound's start, its
  # callbacks); a file, as the names' "$" would not pass CMake's link line.
  file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,IDBFS,addRunDependency,removeRunDependency
    -sEXPORTED_FUNCTIONS=_main,_runway_scene,_runway_frames,_runway_rect,_runway_time,_runway_scene_since,_runway_hold,_runway_pref,_runway_type,_runway_erase
    -sFORCE_FILESYSTEM=1 -lidbfs.js -lGL @${CMAKE_BINARY_DIR}/web-link.rsp
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${dejavu}/DejaVuSans.ttf@${dejavu}/DejaVuSans.ttf"
    "SHELL:--preload-file ${dejavu}/DejaVuSans-Bold.ttf@${dejavu}/DejaVuSans-Bold.ttf"
    "SHELL:--exclude-file *.md")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/page/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/desktop/runway-duel.svg ${CMAKE_BINARY_DIR}/page/icon.svg)
endfunction()
