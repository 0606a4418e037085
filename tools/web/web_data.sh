#!/usr/bin/env bash
# The game's data for the page and the Windows package: the build's data
# folder without the MIDI pieces, each already rendered to OGG beside its
# MIDI file by the build (a page has no MIDI synthesizer).
# usage: web_data.sh BUILD_DATA WEB_DATA
set -euo pipefail
from=$1 to=$2
for midi in "$from"/*.mid; do
  [ -e "$midi" ] || continue
  if [ ! -e "${midi%.mid}.ogg" ]; then
    echo "web_data.sh: ${midi%.mid}.ogg is missing: the build renders it with fluidsynth and oggenc" >&2
    exit 1
  fi
done
mkdir -p "$to"
cp -a "$from/." "$to/"
find "$to" -name '*.mid' -delete
