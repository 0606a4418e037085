#!/usr/bin/env bash
# Cross-builds SDL2 and SDL2_mixer for 64-bit Windows with MinGW-w64 from
# Debian's source packages, at the versions the browser build uses (those of
# the installed -dev packages), into a cache outside the build folder: only a
# version change builds them again. Prints the cache folder (bin/*.dll,
# include/SDL2, lib/*.dll.a). SDL_mixer plays WAV and OGG through its own
# stb_vorbis: the music is pre-rendered, so no MIDI and no FluidSynth.
# usage: build_sdl.sh [JOBS]
set -euo pipefail
jobs=${1:-2}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tools/web/sdl_common.sh
source "$here/../web/sdl_common.sh"
sdl_begin windows bin/SDL2.dll bin/SDL2_mixer.dll
out=$work/out
common=(-DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$out" -DCMAKE_FIND_ROOT_PATH="$out")
# ccache, when there, makes a build after a version change or a lost cache
# quick; paths relative to the work folder let it hit across folders.
if command -v ccache > /dev/null; then
  common+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$work
fi

cmake -S "$sdl" -B "$work/build-sdl" "${common[@]}" -DSDL_SHARED=ON -DSDL_STATIC=OFF \
  -DSDL_TEST=OFF >&2
cmake --build "$work/build-sdl" -j "$jobs" --target install >&2

cmake -S "$mixer" -B "$work/build-mixer" "${common[@]}" -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_SAMPLES=OFF >&2
cmake --build "$work/build-mixer" -j "$jobs" --target install >&2

keep_in_cache "$cache" "$out"/*
