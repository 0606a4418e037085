#!/usr/bin/env bash
# The game's data for the page: the build's data folder with each MIDI piece
# rendered to OGG through the same sound font the desktop game plays it with
# (a page has no MIDI synthesizer). Only pieces newer than their OGG render.
# usage: web_data.sh BUILD_DATA WEB_DATA
set -euo pipefail
from=$1 to=$2
sound_font=/usr/share/sounds/sf2/TimGM6mb.sf2
sample_rate=44100
quality=3  # oggenc's scale; 3 keeps the four pieces near 4 MB
mkdir -p "$to"
cp -a "$from/." "$to/"
find "$to" -name '*.mid' -delete
for midi in "$from"/*.mid; do
  [ -e "$midi" ] || continue
  ogg="$to/$(basename "${midi%.mid}").ogg"
  [ "$ogg" -nt "$midi" ] && continue
  wav=$(mktemp --suffix .wav)
  fluidsynth -q -n -i -r "$sample_rate" -F "$wav" "$sound_font" "$midi" > /dev/null
  oggenc -Q -q "$quality" -o "$ogg" "$wav"
  rm -f "$wav"
done
