#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The Windows game under Wine, on a virtual X server of its own, driven by
# real key presses and checked on screenshots, as tests/app/window_test.sh
# and e2e_test.sh check the Linux one: the window opens at 800x600 with its
# title and the first room drawn; an arrow key moves the map one cell; F3
# shows the debug box; Alt+F4 ends the game with status 0 and the log lines
# the Linux game writes; a video driver that does not exist ends it with
# status 3, the log line, and SDL's error box on the screen.
#   game_test.sh <wine.sh> <Wine prefix> <Cindervault.exe>
#
# The game gets a Wine prefix of its own (made once), whose Wine server is
# ended at the end: Wine's desktop process would otherwise stay bound to
# this test's X server after it is gone.
set -euo pipefail
here=$(dirname "$0")
wine=$1
prefix=$2
game=$3
export WINEPREFIX=$prefix

# The window tests' helpers: the screenshots, the pixel checks, the keys.
# shellcheck source=tests/app/window_lib.sh
source "$here/../app/window_lib.sh"

# The virtual X server, on a display number it picks itself.
XVFB_PID=
start_x() {
  local fd_file="$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 1 300); do
    [ -s "$fd_file" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    sleep 0.1
  done
  [ -s "$fd_file" ] || fail "Xvfb never said which display it took"
  export DISPLAY=":$(head -n 1 "$fd_file")"
}

end_all() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -KILL "$GAME_PID"; fi
  GAME_PID=
  /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  cleanup
}
trap end_all EXIT

# The game under Wine; its process is Wine's, whose X windows carry its pid.
launch() {
  env -u SDL_VIDEODRIVER "$wine" "$prefix" "$1" 2>"$WORK/game.log" </dev/null &
  GAME_PID=$!
}

# wait_for_exit: waits for the game to end; sets STATUS to its status.
wait_for_exit() {
  STATUS=0
  for _ in $(seq 1 600); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
  wait "$GAME_PID" || STATUS=$?
  GAME_PID=
}

# expect_log: the game's log holds these lines and no others, in this order
# (the lines the Linux game writes on the same way).
expect_log() {
  local expected
  expected=$(printf '%s\n' "$@")
  local actual
  actual=$(sed -E 's/(OpenGL (version|renderer): ).*/\1…/' "$WORK/game.log")
  [ "$actual" = "$expected" ] || fail "the log differs; expected:
$expected"
}
NORMAL_LOG=(
  '[INFO]  [cindervault::render] OpenGL version: …'
  '[INFO]  [cindervault::render] OpenGL renderer: …'
  '[INFO]  [cindervault::render] Font loaded: Cindervault Sans Regular, 204 glyphs'
)

start_x
echo "X display $DISPLAY"

# 1. The start, a step, the debug box, Alt+F4.
start_game "$game"
[ "$(xdotool getwindowname "$WID")" = "Cindervault" ] || fail "window title"
[ "$(window_size)" = "800x600" ] || fail "the window is $(window_size), expected 800x600"
expect_grey 20 20 "$CLEAR_GREY" "clear colour, top left"
expect_grey 600 580 "$FACE_GREY" "side panel face"
expect_at_least 200 261 276 48 48 "$GREEN" "player at ((800-230)/2, 300)"

# map_moved DX DY: whether the map in the last shot is the one of
# $WORK/before.png moved by (DX, DY) pixels, in all but a few pixels (a
# monster's step, the player's hearts), and clearly more so than unmoved.
# Only the map area, left of the side panel, is compared.
MAP_W=522
differing() {  # differing DX DY: pixels of the overlap that differ
  local w=$((MAP_W - ${1#-})) h=$((600 - ${2#-}))
  local bx=$((${1} < 0 ? -${1} : 0)) by=$((${2} < 0 ? -${2} : 0))
  local ax=$((${1} > 0 ? ${1} : 0)) ay=$((${2} > 0 ? ${2} : 0))
  "$CONVERT" "$WORK/before.png" -crop "${w}x${h}+${bx}+${by}" +repage "$WORK/a.png"
  "$CONVERT" "$WORK/shot.ppm" -crop "${w}x${h}+${ax}+${ay}" +repage "$WORK/b.png"
  compare -metric AE -fuzz 3% "$WORK/a.png" "$WORK/b.png" null: 2>&1 >/dev/null | cut -d ' ' -f 1 || true
}
map_moved() {
  local moved still
  moved=$(differing "$1" "$2")
  still=$(differing 0 0)
  echo "  map shifted by ($1, $2): $moved pixels differ; unshifted: $still" >&2
  [ "${moved%%.*}" -lt 10000 ] && [ "${moved%%.*}" -lt $((${still%%.*} / 3)) ]
}

# The player stays at the centre and the map moves under him, one cell (48
# pixels) against the step. A wall or a monster may stop the first step, so
# the arrows are tried in turn until one moves the map; each must move it
# by exactly one cell or not at all.
stepped=
for entry in Right:-48:0 Down:0:-48 Left:48:0 Up:0:48; do
  IFS=: read -r key dx dy <<<"$entry"
  "$CONVERT" "$WORK/shot.ppm" "$WORK/before.png"
  press "$key"
  settle
  expect_at_least 200 261 276 48 48 "$GREEN" "player at the centre after $key"
  if map_moved "$dx" "$dy"; then
    stepped=$key
    break
  fi
  [ "$(differing 0 0 | cut -d . -f 1)" -lt 10000 ] || fail "$key changed the map, but not by one cell"
done
[ -n "$stepped" ] || fail "no arrow key moved the map by one cell"
echo "$stepped: the map moved by one cell"

press F3
settle
# The debug box's text, white, in the bottom left corner.
expect_at_least 20 10 520 200 70 "$WHITE" "debug box text after F3"

press alt+F4
wait_for_exit
[ "$STATUS" -eq 0 ] || fail "the game exited with status $STATUS after Alt+F4"
expect_log "${NORMAL_LOG[@]}"
echo "Alt+F4: status 0, the Linux game's log lines"

# 2. A start-up failure: SDL's video cannot start, the reason is logged and
# shown in SDL's message box, titled Cindervault, and closing the box ends
# the game with status 3.
SDL_VIDEODRIVER=nonexistent "$wine" "$prefix" "$game" 2>"$WORK/game.log" </dev/null &
GAME_PID=$!
BOX=
for _ in $(seq 1 600); do
  BOX=$(xdotool search --all --pid "$GAME_PID" --name '^Cindervault$' 2>/dev/null | head -n 1 || true)
  [ -n "$BOX" ] && break
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without showing its error box"
  sleep 0.1
done
[ -n "$BOX" ] || fail "no error box titled Cindervault appeared"
grep -qF '[ERROR] [emberkeep::error] SDL video subsystem initialization failed: ' "$WORK/game.log" ||
  fail "no log line for the failed video start"
WID=$BOX
sleep 1
shot
"$CONVERT" "$WORK/shot.ppm" "$WORK/box.png"
[ -n "${KEEP_SHOTS:-}" ] && cp "$WORK/box.png" "${KEEP_SHOTS%.png}-box.png"
# The box answers Enter with its one button.
xdotool windowfocus "$BOX" 2>/dev/null || true
press Return
wait_for_exit
[ "$STATUS" -eq 3 ] || fail "the game exited with status $STATUS after the error box, expected 3"
echo "failed start: the error box, status 3"

echo "Windows game test passed"
