#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Every way the real game can be stopped or can fail, each checked by its
# exit status and its log line (the statuses of the manual's EXIT STATUS):
# the three stop signals, a window manager's close, another client
# destroying the window, the X server killed under the game, a graphics
# driver that cannot make a context, no display, an unknown video driver,
# and a kill while the start-up error box is shown. A lost display must
# never hang the game.
#   failure_test.sh GAME X_WINDOW_TOOL
# Starts virtual X servers of its own (one is killed on purpose), so it runs
# without xvfb-run.
source "$(dirname "$0")/window_lib.sh"

GAME=$1
X_TOOL=$2
SERVERS=()

stop_servers() {
  for pid in "${SERVERS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
}
trap 'stop_servers; cleanup' EXIT

# start_x: a new virtual X server on a free display; sets DISPLAY and X_PID.
start_x() {
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
  X_PID=$!
  SERVERS+=("$X_PID")
  for _ in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || fail "the virtual X server did not start"
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  wait_for_x
}

# The game as a launcher starts it: the stop signals at their defaults (a
# background job of a script would otherwise start with SIGINT ignored).
launch() {
  env -u SDL_VIDEODRIVER --default-signal=INT,TERM,HUP ${VSYNC_SHIM:+LD_PRELOAD="$VSYNC_SHIM"} \
    "$1" 2>"$WORK/game.log" &
  GAME_PID=$!
}

# expect_exit STATUS WHAT: the game ends within 20 s with STATUS.
expect_exit() {
  echo "checking: $2"
  for _ in $(seq 1 200); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$2: the game still runs after 20 s"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  [ "$status" -eq "$1" ] || fail "$2: the game exited with status $status, expected $1"
}

# expect_log REGEX WHAT: a line of the game's standard error matches.
expect_log() {
  grep -Eq "$1" "$WORK/game.log" || fail "$2: no line matching '$1'"
}

# expect_clean_log WHAT: no error or warning, and nothing in Xlib's words.
expect_clean_log() {
  if grep -E '^\[(ERROR|WARN)\]|X Error of failed request|XIO' "$WORK/game.log" >&2; then
    fail "$1: unexpected lines in the log"
  fi
}

APP='^\[ERROR\] +\[cindervault::app\] '
NO_VIDEO='^\[ERROR\] +\[emberkeep::error\] SDL video subsystem initialization failed: '

start_x

# The stop signals and a window manager's close button: a normal quit.
for signal in TERM INT HUP; do
  start_game "$GAME"
  kill -"$signal" "$GAME_PID"
  expect_exit 0 "SIG$signal"
  expect_clean_log "SIG$signal"
done

start_game "$GAME"
"$X_TOOL" close "$WID" || fail "x_window_tool close"
expect_exit 0 "the window manager's close"
expect_clean_log "the window manager's close"

# Another client destroys the window: the game says so and ends with 6.
start_game "$GAME"
"$X_TOOL" destroy "$WID" || fail "x_window_tool destroy"
expect_exit 6 "the window destroyed by another client"
expect_log "${APP}The game's window was destroyed by another program" "destroyed window"
if grep -q 'X Error of failed request' "$WORK/game.log"; then fail "Xlib's own handler ran"; fi

# A graphics driver that cannot make the context: 4, in the game's words.
launch_failing() {
  env -u SDL_VIDEODRIVER "$@" 2>"$WORK/game.log" &
  GAME_PID=$!
}
launch_failing LIBGL_DRIVERS_PATH=/nonexistent "$GAME"
expect_exit 4 "a failing GL driver"
expect_log "${APP}Could not create the OpenGL context: " "a failing GL driver"
if grep -q 'X Error of failed request' "$WORK/game.log"; then fail "Xlib's own handler ran"; fi

# No display at all, and a video driver SDL does not have: 3.
launch_failing -u DISPLAY -u WAYLAND_DISPLAY "$GAME"
expect_exit 3 "no display"
expect_log "${NO_VIDEO}no display found" "no display"

# With a display, the unknown driver's error is also shown in a box. Killing
# the game while the box is up takes the box away too, and with it the last
# holder of the pipe a caller reads the game's output from.
box_up() { xwininfo -root -children 2>/dev/null | grep -q '"Cindervault"'; }
for signal in TERM INT; do
  rm -f "$WORK/pipe"
  mkfifo "$WORK/pipe"
  cat "$WORK/pipe" >"$WORK/game.log" &
  READER=$!
  env --default-signal=INT,TERM SDL_VIDEODRIVER=no-such-driver "$GAME" >"$WORK/pipe" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 1 100); do
    box_up && break
    sleep 0.1
  done
  box_up || fail "no error box appeared (are the X fonts of xfonts-base installed?)"
  kill -"$signal" "$GAME_PID"
  expect_exit 3 "SIG$signal while the error box is shown"
  for _ in $(seq 1 50); do
    kill -0 "$READER" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$READER" 2>/dev/null; then
    kill "$READER"
    fail "SIG$signal: the error box outlived the game and kept its output open"
  fi
  box_up && fail "SIG$signal: the error box is still on the screen"
  expect_log "${NO_VIDEO}no-such-driver not available" "an unknown video driver"
done

# The X server killed under the running game: 5, at once.
start_game "$GAME"
kill "$X_PID"
expect_exit 5 "the X server killed"
expect_log "${APP}Lost the connection to the X display " "the X server killed"

echo "failure test passed"
