#!/usr/bin/env bash
# Builds the headless replay runner in each named way and checks the golden
# table with each: a replay is one input byte a frame, so every build must
# play it to the same frames, scores and hashes.
#   tools/portability/check.sh BUILD_ROOT JOBS [NAME...]
# With no names, every build below. Each also checks the maths library's
# pinned results (tests/data/math_pins.txt). A compiler launcher (ccache) is used when
# CMAKE_CXX_COMPILER_LAUNCHER is set in the environment. The MinGW-w64 build
# for Windows runs under Wine, in a prefix of its own in BUILD_ROOT.
set -uo pipefail
cd "$(dirname "$0")/../.."

root=$(realpath -m "${1:?build root}")
jobs=${2:-2}
shift 2 || shift $#

# name compiler flags
builds=(
  "gcc-O0 g++ -O0"
  "gcc-O2 g++ -O2"
  "gcc-O3 g++ -O3"
  "gcc-O2-lto g++ -O2 -flto=auto"
  "gcc-O2-m32 g++ -O2 -m32"
  "clang-O0 clang++ -O0"
  "clang-O2 clang++ -O2"
  "clang-O3 clang++ -O3"
  "clang-O2-lto clang++ -O2 -flto"
  "clang-O2-m32 clang++ -O2 -m32"
  "mingw-O2 mingw -O2"
)

wanted() {
  [ $# -eq 1 ] && return 0
  local name=$1 w
  shift
  for w in "$@"; do [ "$w" = "$name" ] && return 0; done
  return 1
}

failed=()
for build in "${builds[@]}"; do
  read -r name compiler flags <<<"$build"
  wanted "$name" "$@" || continue
  dir="$root/$name"
  mkdir -p "$root"
  echo "== $name: $compiler $flags"
  compile=(-DCMAKE_CXX_COMPILER="$compiler") run=() exe=""
  if [ "$compiler" = mingw ]; then
    compile=(-DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw64.cmake") exe=.exe
    run=(env WINEPREFIX="$root/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine)
  fi
  if ! cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None "${compile[@]}" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
      -DMORVANE_WITH_SDL=OFF -DMORVANE_BUILD_TESTS=OFF >"$dir.log" 2>&1 ||
     ! cmake --build "$dir" -j "$jobs" --target morvane-replay morvane-mathpins >>"$dir.log" 2>&1; then
    echo "   build failed: see $dir.log"
    failed+=("$name")
    continue
  fi
  if "${run[@]}" "$dir/tools/replay/morvane-replay$exe" --check tests/golden/golden.txt >"$dir.check" 2>&1; then
    echo "   golden table: $(grep -c '^ok' "$dir.check") replays ok"
  else
    cat "$dir.check"
    failed+=("$name")
  fi
  if ! "${run[@]}" "$dir/tools/mathpins/morvane-mathpins$exe" --check tests/data/math_pins.txt | sed 's/^/   maths: /'; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "portability: parted or failed: ${failed[*]}"
  exit 1
fi
echo "portability: every build plays the golden table"
