#!/usr/bin/env bash
# clang-tidy (.clang-tidy at the top) over every source file that a build
# folder's compile commands name, JOBS at a time. Each file's findings print
# together; the exit status is 1 when any file has one.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: tidy.sh BUILD_FOLDER [JOBS]}
jobs=${2:-2}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u |
  xargs -P "$jobs" -I{} sh -c \
    'clang-tidy -p "$1" --quiet "$2" > "$3/$(echo "$2" | tr / _).log" 2>&1 || echo "$2" >> "$3/failed"' \
    _ "$build" {} "$out"
cat "$out"/*.log | grep -v ' warnings\{0,1\} generated\.$' || true
if [ -s "$out/failed" ]; then
  echo "clang-tidy: findings in $(wc -l < "$out/failed") files" >&2
  exit 1
fi
