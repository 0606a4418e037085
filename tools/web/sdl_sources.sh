#!/usr/bin/env bash
# Unpacks the Debian source packages of SDL2 and SDL2_mixer at the versions of
# the installed -dev packages into DEST. apt reads a list of its own, the
# system's deb lines turned into deb-src lines, so the system's apt setup and
# state stay as they are.
# usage: sdl_sources.sh DEST SDL2_VERSION MIXER_VERSION
set -euo pipefail
dest=$1 sdl_version=$2 mixer_version=$3
apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for list in /etc/apt/sources.list.d/*.sources; do
  [ -e "$list" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$list" > "$apt_dir/parts/$(basename "$list")"
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$list" ] || continue
  sed -n 's/^deb[[:space:]]/deb-src /p' "$list" > "$apt_dir/parts/$(basename "$list")"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
  -o Dir::State::status=/var/lib/dpkg/status -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" -qq update
mkdir -p "$dest"
cd "$dest"
apt-get "${apt_options[@]}" -qq source "libsdl2=$sdl_version" "libsdl2-mixer=$mixer_version"
