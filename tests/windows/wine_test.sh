#!/usr/bin/env bash
# The Windows build proved under Wine, in a fresh Wine prefix made in a
# temporary folder, on a private Xvfb, with no network:
#  - morvane-replay.exe --check plays the golden table, morvane-mathpins.exe
#    --check the maths pins, as the Linux builds do;
#  - the zip's game shows its title, starts a run and shows the play field,
#    saves the stage reached in %APPDATA%\morvane and reads the saves back at
#    the next start (no first-start page), saves the settings twice (the
#    second file replaces the first), and Esc quits with status 0;
#  - the installer installs silently (/S), the installed game starts from the
#    Start menu's target, and the uninstaller removes the program and leaves
#    the saves.
# Ends with "N passed, N failed"; status 1 when anything failed. KEEP=1
# keeps the temporary folder (screens, the game's stderr) and says where.
# usage: wine_test.sh WINDOWS_BUILD WINDOW_DRIVE
set -uo pipefail
build=$(cd "$1" && pwd)
drive=$(realpath "$2")
top=$(cd "$(dirname "$0")/../.." && pwd)
zip=$(ls "$build"/morvane-*-windows-x64.zip | head -1)
setup=${zip%.zip}-setup.exe
name=$(basename "${zip%.zip}")

passed=0 failed=0
pass() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
  wait 2>/dev/null
  if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# Neither the .NET nor the HTML engine: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# A sound device the mixer really runs on, without one on the machine.
export SDL_AUDIODRIVER=dummy
started=$(date +%s)
wineboot -i > /dev/null 2>&1
wineserver -w
echo "Wine prefix made in $(($(date +%s) - started)) s"
appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/morvane"

# --- The golden table and the maths pins -------------------------------------
(cd "$top" && wine "$build/tools/replay/morvane-replay.exe" --check tests/golden/golden.txt) \
  > "$work/golden.out" 2>&1
golden=$?
sed 's/^/  /' "$work/golden.out"
check "golden table under Wine" [ "$golden" = 0 ]
(cd "$top" && wine "$build/tools/mathpins/morvane-mathpins.exe" --check tests/data/math_pins.txt) \
  > "$work/pins.out" 2>&1
pins=$?
sed 's/^/  /' "$work/pins.out"
if [ "$pins" = 0 ]; then
  pass "maths pins under Wine"
else
  fail "maths pins under Wine (MinGW's atan parts from glibc's by an ulp until the game has its own)"
fi

# --- The game from the zip -----------------------------------------------------
free_display() {
  local n=80
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo ":$n"
}
display=$(free_display)
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
matchbox-window-manager -use_titlebar no > /dev/null 2>&1 &
pids+=($!)

# shot NAME: the screen as $work/NAME.ppm.
shot() { "$drive" shot "$work/$1.ppm"; }
# How many of the screen's pixels are lit, in thousandths.
lit() {
  tail -c $((640 * 480 * 3)) "$work/$1.ppm" | od -An -v -tu1 -w3 |
    awk '$1 + $2 + $3 > 48 { n++ } END { print int(n * 1000 / NR) }'
}
# How many bytes of two screens differ.
differ() { cmp -l "$work/$1.ppm" "$work/$2.ppm" 2>/dev/null | wc -l; }
# Waits up to SECONDS for the screen to light up (a program's first window
# under Wine takes a while), then keeps it as NAME.
await_lit() {
  local name=$1 seconds=$2
  for _ in $(seq "$seconds"); do
    shot "$name" && [ "$(lit "$name")" -gt 20 ] && return 0
    sleep 1
  done
  return 1
}
# Taps Esc until the game ends, up to SECONDS; its status is in $status.
quit_game() {
  local pid=$1 seconds=$2
  status=""
  for _ in $(seq "$seconds"); do
    kill -0 "$pid" 2>/dev/null || break
    "$drive" tap Escape
    sleep 1
  done
  if kill -0 "$pid" 2>/dev/null; then status=timeout; kill "$pid"; fi
  wait "$pid"
  local code=$?
  [ "$status" = timeout ] || status=$code
}
start_game() {
  wine "$1" --window > "$work/$2.err" 2>&1 &
  game=$!
  pids+=("$game")
}

mkdir -p "$work/zip"
(cd "$work/zip" && unzip -q "$zip")
check "the zip holds the game, its DLLs, data, README and licence" \
  test -f "$work/zip/$name/morvane.exe" -a -f "$work/zip/$name/SDL2.dll" \
  -a -f "$work/zip/$name/SDL2_mixer.dll" -a -f "$work/zip/$name/data/font.bmp" \
  -a -f "$work/zip/$name/README.txt" -a -f "$work/zip/$name/LICENSE.txt"

start_game "$work/zip/$name/morvane.exe" first
# A first start opens on how to play; fire leaves it for the title.
check "the first start shows a lit screen" await_lit first-start 90
"$drive" tap z
sleep 2
shot title
check "the title shows (lit)" [ "$(lit title)" -gt 20 ]
"$drive" tap z
sleep 3
shot play-field
check "a run starts: the play field shows, unlike the title" \
  [ "$(lit play-field)" -gt 20 -a "$(differ title play-field)" -gt 30000 ]
# A run saves the stage it reached for NORMAL's stage select.
for _ in $(seq 30); do [ -s "$appdata/start1.dat" ] && break; sleep 1; done
check "the run saves the stage reached in %APPDATA%\\morvane" test -s "$appdata/start1.dat"
"$drive" tap space
sleep 2
quit_game "$game" 30
check "Esc quits with status 0" [ "$status" = 0 ]

start_game "$work/zip/$name/morvane.exe" second
check "the next start shows a lit screen" await_lit second-start 90
shot second-title
check "the saves are read back: the next start opens on the title, not how to play" \
  [ "$(differ title second-title)" -lt 30000 ]
# OPTIONS twice, the music a step lower each time: the second save must
# replace the file the first one made.
music() { sed -n 's/^music volume = //p' "$appdata/settings.txt" 2>/dev/null | tr -d '\r'; }
"$drive" tap Down Down Down Down z Left Escape
sleep 2
first=$(music)
"$drive" tap z Left Escape
sleep 2
second=$(music)
echo "  settings.txt: music volume $first, then $second"
check "the settings are saved, and saved again over the first file" \
  [ -n "$first" -a -n "$second" -a "$second" != "$first" ]
quit_game "$game" 30
check "Esc quits with status 0 again" [ "$status" = 0 ]

# --- The installer -------------------------------------------------------------
program="$WINEPREFIX/drive_c/Program Files/MORVANE"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/MORVANE.lnk"
wine "$setup" /S > /dev/null 2>&1
wineserver -w
installed=""
[ -f "$program/morvane.exe" ] && [ -d "$program/data" ] && installed=yes
check "the installer installs silently" test -n "$installed"
check "the Start menu has MORVANE" test -f "$link"
start_game "$program/morvane.exe" installed
check "the installed game shows its title" await_lit installed 90
quit_game "$game" 30
check "the installed game quits with status 0" [ "$status" = 0 ]
wine "$program/uninstall.exe" /S > /dev/null 2>&1
wineserver -w
check "the uninstaller removes the program and its Start menu entry" \
  test -n "$installed" -a ! -e "$program" -a ! -e "$link"
check "the uninstaller leaves the saves" test -s "$appdata/start1.dat" -a -s "$appdata/settings.txt"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
