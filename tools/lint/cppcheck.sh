#!/usr/bin/env bash
# cppcheck over src, tools and tests, JOBS at a time; any finding fails it.
# What it leaves alone is in cppcheck.supp or marked where it stands.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-2}
cppcheck --quiet --error-exitcode=1 -j "$jobs" --std=c++17 --language=c++ \
  --enable=warning,performance,portability --inline-suppr \
  --library=posix,gnu,sdl,googletest \
  --suppressions-list=tools/lint/cppcheck.supp \
  -I src -I tools -I tests/support \
  --template='{file}:{line}: {severity}: {message} [{id}]' \
  src tools tests
