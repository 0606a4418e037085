#!/usr/bin/env bash
# Whole-process CPU of the real game in a real window on a private Xvfb: every
# thread, the software GL's and the mixer's included, over SPAN seconds a
# scene. A 640 x 480 window, then full screen on 1920 x 1080.
#   tools/bench/window_bench.sh GAME DRIVER
# GAME is the game program, DRIVER morvane-window-drive. The replay scene plays
# the golden NORMAL/EASY replay through REPLAY on the title. SHOTS=FOLDER keeps
# a picture of the screen at the end of each scene there.
set -euo pipefail
game=$1 drive=$2
span=${SPAN:-10}
top=$(cd "$(dirname "$0")/../.." && pwd)
replay="$top/tests/golden/normal-easy.replay"
# A sound device the mixer really runs on, without one on the machine.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ticks=$(getconf CLK_TCK)

pids=()
save=""
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "$save" ]; then rm -rf "$save"; fi
}
trap cleanup EXIT

free_display() {
  local n=70
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo ":$n"
}

# utime + stime of every thread, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure LABEL PID SHOT: prints the scene's figure; SHOT names its picture.
measure() {
  local label=$1 pid=$2 shot=$3 t0 t1 c0 c1
  c0=$(cpu_ticks "$pid")
  t0=$(date +%s%N)
  sleep "$span"
  if [ -n "${SHOTS:-}" ]; then "$drive" shot "$SHOTS/$shot.ppm"; fi
  c1=$(cpu_ticks "$pid")
  t1=$(date +%s%N)
  awk -v c="$((c1 - c0))" -v hz="$ticks" -v ns="$((t1 - t0))" -v l="$label" \
    'BEGIN { printf "  %-26s %6.1f %% of a core\n", l, c / hz / (ns / 1e9) * 100 }'
}

run_scenes() {
  local title=$1 width=$2 height=$3 flag=$4
  local display game_pid
  display=$(free_display)
  Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  export DISPLAY=$display
  # The manager gives the window its focus, as a desktop does; no title bar,
  # so a window fills a screen of its own size.
  matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
  pids+=($!)
  sleep 1

  # Saved files already there: no first-start page, and the replay to show.
  save=$(mktemp -d)
  cp "$replay" "$save/replay0.dat"
  for d in 0 1 2 3; do echo 0 >"$save/score$d.dat"; done
  # shellcheck disable=SC2086
  "$game" $flag --save-dir "$save" >/dev/null 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  sleep 4

  echo "$title"
  measure "still title" "$game_pid" "$width-title"
  # EASY, then REPLAY.
  "$drive" tap Left Down z
  sleep 2
  measure "replay playing" "$game_pid" "$width-replay"
  "$drive" tap p
  sleep 1
  measure "paused (P)" "$game_pid" "$width-paused"
  "$drive" unmap "$game_pid"
  sleep 1
  measure "unmapped (hidden)" "$game_pid" "$width-unmapped"

  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  pids=()
  rm -rf "$save"
  save=""
}

echo "Whole-process CPU, all threads, ${span} s a scene (SDL_AUDIODRIVER=$SDL_AUDIODRIVER):"
run_scenes "640 x 480 window:" 640 480 --window
run_scenes "full screen 1920 x 1080:" 1920 1080 ""
