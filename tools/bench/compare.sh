#!/usr/bin/env bash
# Benchmarks the game as it was at revision BASE beside the working tree,
# with the same measuring tool and the same golden replays, one after the
# other in one command.
#   tools/bench/compare.sh BASE BUILD JOBS
set -euo pipefail
base=$1 build=$2 jobs=$3
top=$(git rev-parse --show-toplevel)
src="$top/$build-base/src"

git -C "$top" worktree remove --force "$src" >/dev/null 2>&1 || rm -rf "$src"
git -C "$top" worktree add --detach "$src" "$base" >/dev/null
trap 'git -C "$top" worktree remove --force "$src" >/dev/null 2>&1 || true' EXIT
# Today's measuring tool over the old game logic.
rm -rf "$src/tools/bench"
cp -r "$top/tools/bench" "$src/tools/bench"
cmake -S "$src" -B "$top/$build-base/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORVANE_BUILD_TESTS=OFF -DMORVANE_WITH_SDL=OFF >/dev/null
cmake --build "$top/$build-base/build" -j "$jobs" --target morvane-bench

echo "== $(git -C "$top" log -1 --format='%h %s' "$base")"
"$top/$build-base/build/tools/bench/morvane-bench" "$top/tests/golden/golden.txt"
echo
echo "== working tree"
"$top/$build/tools/bench/morvane-bench" "$top/tests/golden/golden.txt"
