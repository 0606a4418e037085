#!/usr/bin/env bash
# clang-tidy (.clang-tidy at the top) over every source file that a build
# folder's compile commands name, JOBS at a time. Each file's findings print
# together; the exit status is 1 when any file has one.
#
# With a cache folder, a file that came out clean is checked again only when
# the checks, clang-tidy, its compile command or a file it reads (itself and
# every project header it includes, as the compiler lists them) changed: a
# local run costs what the change touched. A file with findings is never
# remembered, so they print on every run.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:?usage: tidy.sh BUILD_FOLDER [JOBS [CACHE_FOLDER]]}
jobs=${2:-2}
cache=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One line per file: file, folder and compile command, tab-separated, the
# file's first command where it is built twice; JSON's escapes undone.
sed -n 's/^ *"\(directory\|command\|file\)": "\(.*\)",\{0,1\}$/\1\t\2/p' \
  "$build/compile_commands.json" |
  sed 's/\\\\/\x01/g; s/\\"/"/g; s/\x01/\\/g' |
  awk -F'\t' '$1 == "directory" { dir = $2 } $1 == "command" { cmd = $2 }
              $1 == "file" && !seen[$2]++ { print $2 "\t" dir "\t" cmd }' > "$out/units"

if [ -n "$cache" ]; then
  mkdir -p "$cache"
  { clang-tidy --version; find . -name .clang-tidy -not -path './build*' | sort | xargs cat; } \
    > "$out/checks"
fi

# The checks and the content of every file named in `$1`, one to a line.
fingerprint() { { cat "$out/checks"; tr '\n' '\0' < "$1" | xargs -0 -r cat; } 2> /dev/null | sha256sum; }

# The files a compile reads, but for the system's headers, absolute.
project_inputs() {
  local dir=$1 cmd=$2
  (cd "$dir" && eval "$(sed 's/ -o [^ ]*//' <<< "$cmd") -MM -MF - -o /dev/null" |
    sed 's/^[^:]*://; s/\\$//' | tr ' ' '\n' | grep -v '^$' | xargs realpath)
}

check() {
  local file dir cmd record=""
  IFS=$'\t' read -r file dir cmd <<< "$1"
  if [ -n "$cache" ]; then
    record="$cache/$(printf '%s\n%s\n' "$file" "$cmd" | sha256sum | cut -c1-64)"
    [ -s "$record" ] && [ "$(fingerprint "$record.inputs")" = "$(cat "$record")" ] && return 0
  fi
  local log
  log="$out/$(echo "$file" | tr / _).log"
  if clang-tidy -p "$build" --quiet "$file" > "$log" 2>&1; then
    if [ -n "$record" ] && project_inputs "$dir" "$cmd" > "$record.inputs"; then
      fingerprint "$record.inputs" > "$record"
    fi
  else
    echo "$file" >> "$out/failed"
  fi
}
export -f check
export -f fingerprint project_inputs
export build cache out

tr '\n' '\0' < "$out/units" | xargs -0 -P "$jobs" -I{} bash -c 'check "$1"' _ {}
cat "$out"/*.log 2> /dev/null | grep -v ' warnings\{0,1\} generated\.$' || true
if [ -s "$out/failed" ]; then
  echo "clang-tidy: findings in $(wc -l < "$out/failed") files" >&2
  exit 1
fi
