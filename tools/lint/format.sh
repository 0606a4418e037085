#!/usr/bin/env bash
# clang-format (.clang-format at the top) over every .h and .cpp in src, tools
# and tests, JOBS at a time. check: names each file laid out otherwise and
# fails if there is one; fix: rewrites them.
set -euo pipefail
cd "$(dirname "$0")/../.."
mode=${1:?usage: format.sh check|fix [JOBS]}
jobs=${2:-2}
files() { find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z; }
case $mode in
  # Twice: clang-format 14 settles a braced list with comments inside only on
  # its second pass.
  fix) for _ in 1 2; do files | xargs -0 -P "$jobs" -n 16 clang-format -i; done ;;
  check)
    unformatted=$(files | xargs -0 -P "$jobs" -I{} sh -c \
      'clang-format --dry-run --Werror "$1" > /dev/null 2>&1 || echo "$1"' _ {} | sort)
    if [ -n "$unformatted" ]; then
      echo "$unformatted"
      echo "clang-format: $(echo "$unformatted" | wc -l) files to lay out (make format; clang-format --dry-run FILE shows where)" >&2
      exit 1
    fi ;;
  *) echo "usage: format.sh check|fix [JOBS]" >&2; exit 2 ;;
esac
