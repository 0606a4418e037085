#!/usr/bin/env bash
# Checks a built package: lintian finds no error, its AppStream file and
# desktop entry validate, and the deb test starts the unpacked game.
#   tools/package/check_deb.sh PACKAGE DEB_TEST_PROGRAM
set -euo pipefail
deb=$(realpath "${1:?package}")
test_program=${2:?deb test program}

lintian --fail-on error --tag-display-limit 0 "$deb"
echo "lintian: no errors"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$root/usr/share/applications/morvane.desktop"
echo "desktop entry: valid"

MORVANE_DEB="$deb" "$test_program"
