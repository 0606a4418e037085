#!/usr/bin/env bash
# make bench-scores: the verification rate on one core, then accepted
# submissions a second at 1, 8 and 64 clients on SQLite and on PostgreSQL.
#   bench.sh BUILD [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
table=tests/golden/golden.txt
bench=$build/tools/scores/morvane-scores-bench
server=$build/tools/scores/morvane-scores

"$bench" --verify "$table"

pid=""
pg=""
work=$(mktemp -d "$build/scores-bench.XXXXXX")
finish() {
  if [ -n "$pid" ]; then kill "$pid" 2> /dev/null || true; wait "$pid" 2> /dev/null || true; fi
  if [ -n "$pg" ]; then "$here/temp_postgres.sh" stop "$pg" || true; fi
  rm -rf "$work"
}
trap finish EXIT

# Starts a server with the arguments given, runs the three loads, stops it.
load() {
  local label=$1
  shift
  "$server" --port 0 --rate 1000000 --burst 100000 "$@" > "$work/out" 2> "$work/err" &
  pid=$!
  local port=""
  for _ in $(seq 100); do
    port=$(sed -n 's|^listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$work/out")
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { cat "$work/err" >&2; exit 1; }
  echo "$label ($(sed 's/^listening on [^ ]* //' "$work/out")):"
  local first=20000
  for clients in 1 8 64; do
    "$bench" --load "$port" --table "$table" --clients "$clients" --seconds "$seconds" --first "$first" || true
    first=$((first + 5000))
  done
  kill "$pid"
  wait "$pid" || true
  pid=""
}

load "SQLite on $(df --output=fstype "$work" | tail -1)" --data "$work/data"
read -r pg url < <("$here/temp_postgres.sh" start)
load "PostgreSQL" --db "$url"
