#!/usr/bin/env bash
# Builds morvane_<version>_<arch>.deb from a build folder configured for /usr
# (the Makefile's deb target): stages the install, strips the program, writes
# the control file with the libraries it links, and packs it owned by root.
#   tools/package/make_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(realpath "${1:?build folder}")
out=$(realpath -m "${2:?output folder}")
cd "$(dirname "$0")/../.."

version=$("$build/morvane" --version | awk '{print $2}')
arch=$(dpkg --print-architecture)
stage="$build/deb-stage"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" >/dev/null
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage/usr/games/morvane"
# Install leaves the umask's modes; a package wants 0755 folders, 0644 files.
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage/usr/games/morvane"

mkdir -p "$stage/DEBIAN"
# The shared libraries the program links, as Debian's packages provide them,
# and the sound font its music is written for.
shlibs=$(cd "$stage" && mkdir -p debian && touch debian/control &&
  dpkg-shlibdeps -O usr/games/morvane 2>/dev/null | sed -n 's/^shlibs:Depends=//p'; rm -rf debian)
[ -n "$shlibs" ] || { echo "make_deb: dpkg-shlibdeps found no libraries" >&2; exit 1; }
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
cat >"$stage/DEBIAN/control" <<CONTROL
Package: morvane
Version: $version
Architecture: $arch
Maintainer: MORVANE developers <morvane@users.noreply.github.com>
Installed-Size: $size
Depends: $shlibs, timgm6mb-soundfont
Section: games
Priority: optional
Description: top-down tank shooter in thirteen stages
 Drive a tank across thirteen stages, two guns on its turret and a charged
 bomb in its hold, against tanks, launchers, gun emplacements and a final
 boss. The tank lives on an energy gauge that drains with time: clear each
 stage of enemies before it runs dry.
 .
 Four difficulties each keep their own high score, the highest stage
 reached and the replay of the best run, which plays back frame for frame.
CONTROL
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

mkdir -p "$out"
deb="$out/morvane_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
