#!/usr/bin/env bash
# One MIDI piece rendered to OGG through the sound font the game plays MIDI
# with, as one round of its loop (morvane-loopfold): a rendered piece plays
# the same on every build and can be moved to any place in it, which a
# replay being watched needs after a seek.
# usage: render_music.sh LOOPFOLD SOUND_FONT MIDI OGG
set -euo pipefail
loopfold=$1 sound_font=$2 midi=$3 ogg=$4
sample_rate=44100
quality=3  # oggenc's scale; 3 keeps the four pieces near 4 MB
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fluidsynth -q -n -i -r "$sample_rate" -T raw -O s16 -F "$work/render.raw" "$sound_font" "$midi" > /dev/null
"$loopfold" "$midi" "$sample_rate" "$work/render.raw" "$work/round.raw"
oggenc -Q -r -B 16 -C 2 -R "$sample_rate" -q "$quality" -o "$work/round.ogg" "$work/round.raw"
mv "$work/round.ogg" "$ogg"
