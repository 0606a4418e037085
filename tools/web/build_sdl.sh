#!/usr/bin/env bash
# Builds SDL2 and SDL2_mixer for the web from Debian's source packages, at the
# versions of the installed -dev packages, into a cache outside the build
# folder: only a version change builds them again. Prints the cache folder
# (include/ and lib/libSDL2.a, lib/libSDL2_mixer.a).
# SDL's own CMake under emcmake spends most of its time in configure checks,
# so the sources are compiled directly against SDL_config_emscripten.h.
# usage: build_sdl.sh [JOBS]
set -euo pipefail
jobs=${1:-2}
# shellcheck source=tools/web/sdl_common.sh
source "$(dirname "$0")/sdl_common.sh"
sdl_begin web lib/libSDL2.a lib/libSDL2_mixer.a

# Compiles every listed C file to an object in OUT, JOBS at a time, and packs
# them into the archive LIB.
compile() {
  local out=$1 lib=$2
  shift 2
  mkdir -p "$out"
  tr ' ' '\n' <<< "$SOURCES" | grep . | xargs -P "$jobs" -I{} sh -c \
    'emcc -c -O2 "$@" "{}" -o "'"$out"'/$(echo "{}" | tr / _).o"' _ "$@" >&2
  emar rcs "$lib" "$out"/*.o
}

mkdir -p "$work/lib" "$work/include/SDL2"
cd "$sdl"
SOURCES=$(ls src/*.c src/{atomic,audio,cpuinfo,dynapi,events,file,haptic,joystick,libm,locale,misc,power,render,sensor,stdlib,thread,timer,video}/*.c \
  src/audio/{disk,dummy,emscripten}/*.c src/filesystem/emscripten/*.c src/haptic/dummy/*.c \
  src/joystick/emscripten/*.c src/loadso/dlopen/*.c src/locale/emscripten/*.c src/misc/emscripten/*.c \
  src/power/emscripten/*.c src/render/{opengles2,software}/*.c src/sensor/dummy/*.c \
  src/thread/generic/*.c src/timer/unix/*.c src/video/{emscripten,yuv2rgb}/*.c)
compile "$work/obj-sdl" "$work/lib/libSDL2.a" -Iinclude -Isrc/video/khronos
cp include/*.h "$work/include/SDL2/"

# WAV and OGG (the built-in stb_vorbis) only: the music is pre-rendered.
cd "$mixer"
SOURCES=$(ls src/*.c src/codecs/*.c)
compile "$work/obj-mixer" "$work/lib/libSDL2_mixer.a" -Iinclude -Isrc -Isrc/codecs \
  -I"$work/include/SDL2" -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB
cp include/SDL_mixer.h "$work/include/SDL2/"

keep_in_cache "$cache" "$work/lib" "$work/include"
