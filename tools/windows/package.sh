#!/usr/bin/env bash
# What a Windows player downloads, from a built make windows folder:
# morvane-<version>-windows-x64.zip (one folder: the game, the SDL DLLs, its
# data, README.txt and LICENSE.txt) and morvane-<version>-windows-x64-setup.exe,
# the same folder behind an NSIS installer. Every file is dated the release
# day, so the zip's bytes depend only on its contents.
# usage: package.sh BUILD SDL
set -euo pipefail
build=$(cd "$1" && pwd) sdl=$2
read -r version released < "$build/release.txt"
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
name=morvane-$version-windows-x64
stage=$build/package/$name
strip=x86_64-w64-mingw32-strip

rm -rf "$build/package"
mkdir -p "$stage"
cp "$build/morvane.exe" "$sdl/bin/SDL2.dll" "$sdl/bin/SDL2_mixer.dll" "$stage/"
"$strip" "$stage/morvane.exe"
"$strip" --strip-unneeded "$stage/SDL2.dll" "$stage/SDL2_mixer.dll"
cp -r "$build/data" "$stage/data"
# Notepad reads either line end; CRLF keeps older editors happy too.
sed "s/@VERSION@/$version/; s/\$/\r/" "$here/README.txt" > "$stage/README.txt"
sed 's/$/\r/' "$root/dist/copyright" > "$stage/LICENSE.txt"
find "$stage" -exec touch -d "$released" {} +

(cd "$build/package" && find "$name" | LC_ALL=C sort | zip -X -9 -q "$build/$name.zip" -@)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUT="$build/$name-setup.exe" \
  "$here/installer.nsi" >&2
echo "$build/$name.zip"
echo "$build/$name-setup.exe"
