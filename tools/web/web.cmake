# The browser build, configured by make web through emcmake. The SDL kit's
# sources serve the page unchanged but for those src/platform/web replaces;
# SDL2 and SDL2_mixer come from tools/web/build_sdl.sh, linked by path (a bare
# -lSDL2 would ask emscripten for its own port, a download).
set(MORVANE_WEB_SDL "" CACHE PATH "SDL2 and SDL2_mixer built by tools/web/build_sdl.sh")
set(MORVANE_WEB_DATA "" CACHE PATH "The game's data folder, music rendered to OGG")
if(NOT EXISTS ${MORVANE_WEB_SDL}/lib/libSDL2.a OR NOT IS_DIRECTORY ${MORVANE_WEB_DATA})
  message(FATAL_ERROR "the web build needs MORVANE_WEB_SDL and MORVANE_WEB_DATA (make web)")
endif()

# A page without pthreads cannot start the save writer's worker: each save
# is written at once on the game's thread.
target_compile_definitions(morvane_core PRIVATE MORVANE_NO_THREADS)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${SRC}/platform/web/*.cpp)
set(WEB_REPLACED alsa_quiet music_loader sdl_clock posix_monotonic sdl_folders xdg_config_folder
  sdl_window display_drivers x11_window)
set(WEB_KIT_SOURCES ${SDL_SOURCES})
foreach(name ${WEB_REPLACED})
  list(REMOVE_ITEM WEB_KIT_SOURCES ${SRC}/platform/sdl/${name}.cpp)
endforeach()
add_library(morvane_web STATIC ${WEB_KIT_SOURCES} ${WEB_SOURCES})
target_include_directories(morvane_web PUBLIC ${SRC} ${MORVANE_WEB_SDL}/include/SDL2)
target_link_libraries(morvane_web PUBLIC morvane_bindings ${MORVANE_WEB_SDL}/lib/libSDL2_mixer.a
  ${MORVANE_WEB_SDL}/lib/libSDL2.a)

set(WEB_LINK_OPTIONS
  -sASYNCIFY -sASYNCIFY_IMPORTS=WaitUntil -sALLOW_MEMORY_GROWTH -sMINIFY_HTML=0
  # Without these the page dies in Mix_OpenAudio; a file keeps their $ from
  # the shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/tools/web/library_functions.json
  # callMain and ccall: a run given by URL is fetched and checked before main.
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=[FS,callMain,ccall]
  # END on the title ends main; the page then offers to play again.
  -sEXIT_RUNTIME)

add_executable(morvane src/shell/main.cpp tools/web/watch_by_url.cpp tools/web/share_record.cpp)
set_target_properties(morvane PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_libraries(morvane morvane_core morvane_web)
set(WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/shell.html)
target_link_options(morvane PRIVATE ${WEB_LINK_OPTIONS} --shell-file ${WEB_SHELL}
  --preload-file ${MORVANE_WEB_DATA}@/data)
set_property(TARGET morvane APPEND PROPERTY LINK_DEPENDS ${WEB_SHELL})

# The golden replays played by the replay runner's own logic inside the
# browser, as fast as it goes: replay.html checks tests/golden/golden.txt as
# morvane-replay --check does natively.
add_subdirectory(tools/common)
add_subdirectory(tools/replay)
set(REPLAY_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/tools/web/replay_shell.html)
set_target_properties(morvane-replay PROPERTIES OUTPUT_NAME replay SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(morvane-replay PRIVATE -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sMINIFY_HTML=0
  --shell-file ${REPLAY_SHELL} --preload-file ${CMAKE_CURRENT_SOURCE_DIR}/tests/golden@/golden)
set_property(TARGET morvane-replay APPEND PROPERTY LINK_DEPENDS ${REPLAY_SHELL})
