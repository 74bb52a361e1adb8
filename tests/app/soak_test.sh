#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The soak: the real game under random key presses for a number of minutes,
# its window resized now and then anywhere from 1x1 to 5000x5000. Fails on
# a crash, a hang, a resident set that grows after the warm-up, an error in
# the game's log, or an unclean exit on SIGTERM at the end.
#   soak_test.sh GAME [MINUTES]      (1 by default; run under with_x.sh)
# VSYNC_SHIM must name the 60 Hz stand-in (vsync_shim.cpp): it paces the
# game as a monitor would and counts the frames presented. SOAK_SEED
# repeats a run's choice of keys and sizes.
#
# - A hang is a game that presents no frame for HANG_SECONDS while its
#   process lives: the frame loop swaps every frame, even with nothing to
#   do, so a game that stops swapping is stuck.
# - The resident set is sampled every ten seconds, each time at 800x600.
#   The warm-up is the first minute (the first half of a one-minute run);
#   a later sample more than 1 MB above the one at its end fails. Sizes up
#   to 5000x5000 are visited in the warm-up too, every room shown, so that
#   the buffers' high-water marks are reached before it ends.
source "$(dirname "$0")/window_lib.sh"

game=$1
minutes=${2:-1}
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || fail "minutes must be a whole number of at least 1, not '$minutes'"
[ -n "${VSYNC_SHIM:-}" ] || fail "VSYNC_SHIM must name the vsync shim, which counts the frames"

# Generous: with the machine loaded many times over, one frame of the
# 5000x5000 warm-up (every room shown) took llvmpipe over 20 s.
HANG_SECONDS=60
GROWTH_LIMIT_KB=1024
SAMPLE_SECONDS=10
seed=${SOAK_SEED:-$$}
RANDOM=$seed
duration=$((minutes * 60))
warmup=60
[ "$minutes" -ge 2 ] || warmup=$((duration / 2))

# The keys a player uses, moves and waits most; restarts, debug toggles
# and spawns, the forced panels and keys the game ignores now and then.
COMMON=(Up Down Left Right w a s d h j k l comma period space Return)
SPAWNS=(1 2 3)
PANELS=(F4 F5)
IGNORED=(x Escape KP_1 F1 shift+w ctrl+d)

draw_key() {
  local roll=$((RANDOM % 100))
  if [ "$roll" -lt 88 ]; then
    KEY=${COMMON[RANDOM % ${#COMMON[@]}]}
  elif [ "$roll" -lt 92 ]; then
    KEY=r
  elif [ "$roll" -lt 96 ]; then
    KEY=${SPAWNS[RANDOM % ${#SPAWNS[@]}]}
  elif [ "$roll" -lt 97 ]; then
    KEY=F3
  elif [ "$roll" -lt 98 ]; then
    KEY=${PANELS[RANDOM % ${#PANELS[@]}]}
  else
    KEY=${IGNORED[RANDOM % ${#IGNORED[@]}]}
  fi
}

frames() {
  local n=0
  [ -s "$VSYNC_SHIM_FRAMES" ] && read -r n <"$VSYNC_SHIM_FRAMES"
  echo "${n:-0}"
}

# alive: fails unless the game still runs and presented a frame lately.
last_frames=0
last_frame_time=$SECONDS
alive() {
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    local status=0
    wait "$GAME_PID" || status=$?
    GAME_PID=
    fail "the game ended by itself after $((SECONDS - start)) s with status $status"
  fi
  local now_frames
  now_frames=$(frames)
  if [ "$now_frames" -ne "$last_frames" ]; then
    last_frames=$now_frames
    last_frame_time=$SECONDS
  elif [ $((SECONDS - last_frame_time)) -ge "$HANG_SECONDS" ]; then
    fail "the game hangs: no frame presented for $HANG_SECONDS s (after $now_frames frames)"
  fi
}

resizes=0
resize() {
  xdotool windowsize "$WID" "$1" "$2"
  resizes=$((resizes + 1))
}

# A random size: a corner of the range or anywhere in it.
random_resize() {
  case $((RANDOM % 5)) in
    0) resize 1 1 ;;
    1) resize 5000 5000 ;;
    2) resize 1 5000 ;;
    3) resize 5000 1 ;;
    *) resize $((1 + RANDOM % 5000)) $((1 + RANDOM % 5000)) ;;
  esac
}

# Back to 800x600, then a second and a half of frames at that size: a
# game still busy with a backlog of huge frames, or with the keys pressed
# meanwhile, has not yet let go of their buffers.
restore_size() {
  [ "$(window_size)" = "800x600" ] && return 0
  resize 800 600
  wait_until 60 "the window's size to become 800x600 (it is $(window_size))" window_has_size 800x600
  local from
  from=$(frames)
  while [ $(($(frames) - from)) -lt 90 ]; do
    sleep 0.5
    alive
  done
}

keys=0
press_batch() {
  local batch=()
  for _ in $(seq 1 25); do
    draw_key
    batch+=("$KEY")
  done
  xdotool key --delay 12 "${batch[@]}"
  keys=$((keys + ${#batch[@]}))
}

export VSYNC_SHIM_FRAMES=$WORK/frames
# glibc serves a freed block of more than its mmap threshold straight back
# to the system, but raises that threshold to the size of each such block
# freed, to up to 32 MB: after a huge frame, the buffers of a mid-sized
# window come from the heap and stay resident when freed, kept for reuse.
# A fixed threshold keeps the resident set to what the game holds, so that
# what grows is a leak, not the allocator's reserve.
export GLIBC_TUNABLES=glibc.malloc.mmap_threshold=131072
start_game "$game"
xdotool windowmove "$WID" 0 0
start=$SECONDS
echo "soak: $minutes min, seed $seed"

# The renderer keeps the buffers of the largest frame it has drawn, to draw
# the next one without allocating; so the warm-up draws the largest: every
# room shown (debug mode) in a 5000x5000 window. Then the other extremes.
xdotool key F3
resize 5000 5000
from=$(frames)
while [ $(($(frames) - from)) -lt 3 ]; do
  sleep 0.5
  alive
done
xdotool key F3
for size in "1 1" "5000 5000" "1 5000" "5000 1"; do
  read -r w h <<<"$size"
  resize "$w" "$h"
  press_batch
  alive
done
restore_size

rss_curve=()
baseline=
peak_growth=0
next_sample=$((start + SAMPLE_SECONDS))
# Runs for the given minutes, and on a machine so loaded that sampling falls
# behind, on until the sample after the warm-up is taken: the samples come
# every SAMPLE_SECONDS from the last one, and the first at or after the
# warm-up's end is the baseline.
while [ $((SECONDS - start)) -lt "$duration" ] || [ -z "$baseline" ]; do
  press_batch
  [ $((RANDOM % 12)) -ne 0 ] || random_resize
  alive
  [ "$SECONDS" -ge "$next_sample" ] || continue
  restore_size
  alive
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status")
  elapsed=$((SECONDS - start))
  rss_curve+=("${elapsed}s:${rss}")
  if [ -z "$baseline" ] && [ "$elapsed" -ge "$warmup" ]; then
    baseline=$rss
  elif [ -n "$baseline" ]; then
    growth=$((rss - baseline))
    [ "$growth" -le "$peak_growth" ] || peak_growth=$growth
    [ "$growth" -le "$GROWTH_LIMIT_KB" ] ||
      fail "the resident set grew by $growth kB after the warm-up (${rss_curve[*]})"
  fi
  next_sample=$((SECONDS + SAMPLE_SECONDS))
done

restore_size
alive
stop_game
total_frames=$(frames)
elapsed=$((SECONDS - start))
if grep -E '^\[ERROR\]' "$WORK/game.log" >&2; then fail "errors in the game's log"; fi
[ -n "$baseline" ] || fail "no resident-set sample at the end of the warm-up ($warmup s)"

echo "soak: $keys keys pressed in $elapsed s ($((keys / elapsed))/s), $resizes resizes"
echo "soak: $total_frames frames presented ($((total_frames / elapsed))/s)"
echo "soak: resident set in kB, every $SAMPLE_SECONDS s: ${rss_curve[*]}"
echo "soak: $(grep -c '^\[WARN\]' "$WORK/game.log" || true) warnings in the game's log"
echo "soak: largest growth after the warm-up ($warmup s): $peak_growth kB (limit $GROWTH_LIMIT_KB kB)"
echo "soak passed"
