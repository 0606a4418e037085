# What the SDL builds for the browser (tools/web/build_sdl.sh) and for
# Windows (tools/windows/build_sdl.sh) share, sourced by both: the versions,
# those of the installed -dev packages; the cache folder of a build at them;
# Debian's sources unpacked; a finished build put in the cache whole.
version() { dpkg-query -W -f='${Version}' "$1"; }
sdl_version=$(version libsdl2-dev)
mixer_version=$(version libsdl2-mixer-dev)

# sdl_cache KIND: where KIND's build at these versions is kept.
sdl_cache() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/morvane-$1/sdl2-${sdl_version}_mixer-${mixer_version}"
}

# unpack_sdl_sources WORK: the sources in WORK/src, their folders in $sdl
# and $mixer.
unpack_sdl_sources() {
  "$(dirname "${BASH_SOURCE[0]}")/sdl_sources.sh" "$1/src" "$sdl_version" "$mixer_version" >&2
  sdl=$(echo "$1"/src/libsdl2-[0-9]*/)
  mixer=$(echo "$1"/src/libsdl2-mixer-[0-9]*/)
}

# sdl_begin KIND FILE...: when KIND's cache already holds every FILE, prints
# the cache folder and ends the build; else sets $cache, makes the temporary
# $work (gone at the end) and unpacks the sources there.
sdl_begin() {
  local kind=$1 file ready=yes
  shift
  cache=$(sdl_cache "$kind")
  for file; do [ -f "$cache/$file" ] || ready=""; done
  if [ -n "$ready" ]; then
    echo "$cache"
    exit 0
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  unpack_sdl_sources "$work"
}

# keep_in_cache CACHE FOLDER...: the folders copied into CACHE in one step,
# so a build cut short never looks finished. Prints CACHE.
keep_in_cache() {
  local cache=$1
  shift
  mkdir -p "$(dirname "$cache")"
  rm -rf "$cache" "$cache.tmp"
  mkdir -p "$cache.tmp"
  cp -r "$@" "$cache.tmp/"
  mv "$cache.tmp" "$cache"
  echo "$cache"
}
