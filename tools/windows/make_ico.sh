#!/usr/bin/env bash
# Packs square PNG pictures (at most 256 pixels a side) into one Windows icon
# file, each kept as PNG, as Windows Vista and later read them.
# usage: make_ico.sh OUT.ico PNG...
set -euo pipefail
out=$1
shift
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
# A PNG's width: bytes 16 to 19 of its header, big-endian.
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }
{
  le16 0; le16 1; le16 $#
  offset=$((6 + 16 * $#))
  for png; do
    width=$(png_width "$png")
    size=$(stat -c %s "$png")
    [ "$width" -le 256 ] || { echo "$png: wider than 256" >&2; exit 1; }
    printf "\\x$(printf %02x $((width & 255)))\\x$(printf %02x $((width & 255)))\\x00\\x00"
    le16 1; le16 32; le32 "$size"; le32 "$offset"
    offset=$((offset + size))
  done
  cat "$@"
} > "$out.tmp"
mv "$out.tmp" "$out"
