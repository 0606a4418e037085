# The Windows build, configured by make windows with tools/windows/mingw64.cmake:
# the game, and the replay runner and maths pins that prove it plays as the
# Linux build does. The SDL kit's sources serve unchanged but for those
# src/platform/windows replaces; the music is the browser build's OGG
# (web/web_music_loader.cpp) and nothing of X11 or ALSA is mended
# (web/absent_desktop.cpp). SDL2 and SDL2_mixer come from
# tools/windows/build_sdl.sh as DLLs. Without SDL (MORVANE_WITH_SDL off, as
# make portability builds) only the tools.
set(WINDOWS_TOOLS ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows)
set(WINDOWS_KIT ${SRC}/platform/windows)
# No DLL of the compiler's own to ship beside the programs.
add_link_options(-static-libgcc -static-libstdc++ -static)

# The tools that check a build's play: console programs, run through Wine.
add_subdirectory(tools/common)
add_subdirectory(tools/replay)
add_subdirectory(tools/mathpins)
if(NOT MORVANE_WITH_SDL)
  return()
endif()

set(MORVANE_WINDOWS_SDL "" CACHE PATH "SDL2 and SDL2_mixer built by tools/windows/build_sdl.sh")
set(MORVANE_WINDOWS_DATA "" CACHE PATH "The game's data folder, music rendered to OGG")
set(MORVANE_WINDOWS_ICONS "" CACHE PATH "The desktop icons a native build drew (build/icons)")
if(NOT EXISTS ${MORVANE_WINDOWS_SDL}/bin/SDL2.dll OR NOT IS_DIRECTORY ${MORVANE_WINDOWS_DATA}
   OR NOT IS_DIRECTORY ${MORVANE_WINDOWS_ICONS})
  message(FATAL_ERROR "the Windows build needs MORVANE_WINDOWS_SDL, MORVANE_WINDOWS_DATA and "
                      "MORVANE_WINDOWS_ICONS (make windows)")
endif()

set(WINDOWS_REPLACED alsa_quiet music_loader x11_window posix_monotonic display_drivers
  xdg_config_folder)
set(WINDOWS_KIT_SOURCES ${SDL_SOURCES})
foreach(name ${WINDOWS_REPLACED})
  list(REMOVE_ITEM WINDOWS_KIT_SOURCES ${SRC}/platform/sdl/${name}.cpp)
endforeach()
add_library(morvane_windows STATIC ${WINDOWS_KIT_SOURCES} ${WINDOWS_KIT}/windows_monotonic.cpp
  ${WINDOWS_KIT}/windows_display_drivers.cpp ${WINDOWS_KIT}/windows_config_folder.cpp
  ${SRC}/platform/web/web_music_loader.cpp ${SRC}/platform/web/absent_desktop.cpp)
target_include_directories(morvane_windows PUBLIC ${SRC} ${MORVANE_WINDOWS_SDL}/include/SDL2)
target_link_libraries(morvane_windows PUBLIC morvane_bindings
  ${MORVANE_WINDOWS_SDL}/lib/libSDL2_mixer.dll.a ${MORVANE_WINDOWS_SDL}/lib/libSDL2.dll.a winmm)

# The icon at every size the native build drew, the version, and a manifest.
set(WINDOWS_ICON_PNGS)
foreach(size ${MORVANE_ICON_SIZES})
  list(APPEND WINDOWS_ICON_PNGS ${MORVANE_WINDOWS_ICONS}/${size}x${size}/apps/morvane.png)
endforeach()
set(WINDOWS_ICON ${CMAKE_BINARY_DIR}/morvane.ico)
add_custom_command(OUTPUT ${WINDOWS_ICON}
  COMMAND ${WINDOWS_TOOLS}/make_ico.sh ${WINDOWS_ICON} ${WINDOWS_ICON_PNGS}
  DEPENDS ${WINDOWS_TOOLS}/make_ico.sh ${WINDOWS_ICON_PNGS}
  COMMENT "Packing the program's icon")
configure_file(${WINDOWS_TOOLS}/morvane.rc.in ${CMAKE_BINARY_DIR}/morvane.rc @ONLY)
configure_file(${WINDOWS_TOOLS}/morvane.manifest ${CMAKE_BINARY_DIR}/morvane.manifest COPYONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/morvane.rc PROPERTIES
  OBJECT_DEPENDS "${WINDOWS_ICON};${CMAKE_BINARY_DIR}/morvane.manifest")

add_executable(morvane WIN32 src/shell/main.cpp ${WINDOWS_KIT}/stderr_log.cpp
  ${CMAKE_BINARY_DIR}/morvane.rc)
target_link_libraries(morvane morvane_core morvane_windows)
# The version and the release day, for tools/windows/package.sh.
file(WRITE ${CMAKE_BINARY_DIR}/release.txt "${PROJECT_VERSION} ${MORVANE_RELEASE_DATE}\n")
