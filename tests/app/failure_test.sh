#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Every way the real game can be stopped or can fail on X11, each checked by
# its exit status (by name, from the game's list in exit_status.hpp) and its
# line on standard error: the three stop signals, at any moment of the
# start-up too; a window manager's close; another client destroying the
# window; the X server lost at the start of SDL's video, inside
# SDL_CreateWindow (where Mesa's GLX crashes on it), under the running game,
# and under a frame stuck in the driver; a second stop signal to a stuck
# game; a graphics driver that cannot make a context; no display; an unknown
# video driver; and a kill while the start-up error box is shown. A lost
# display must never hang the game nor end it by a signal.
#   failure_test.sh GAME X_WINDOW_TOOL FAULT_SHIM
# FAULT_SHIM (display_fault_shim.cpp) strikes at a named call, so that each
# fault comes at the same moment on every run. Starts virtual X servers of
# its own (it kills some on purpose).
source "$(dirname "$0")/failure_lib.sh"

GAME=$1
X_TOOL=$2
FAULT_SHIM=$3
SERVERS=()
LOST_X="${APP}Lost the connection to the X display :[0-9]+; the game ends$"

stop_servers() {
  for pid in "${SERVERS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
}
trap 'stop_servers; cleanup' EXIT

# start_x: a new virtual X server on a free display; sets DISPLAY and X_PID.
# It never resets (see with_x.sh).
start_x() {
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
  X_PID=$!
  FAULT_TARGET=$X_PID
  SERVERS+=("$X_PID")
  wait_until 60 "a virtual X server to give its display number" test -s "$WORK/display"
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  wait_for_x
}

# The game as a launcher starts it: the stop signals at their defaults (a
# background job of a script would otherwise start with SIGINT ignored).
launch() {
  rm -f "$WORK/frames"
  env -u SDL_VIDEODRIVER --default-signal=INT,TERM,HUP ${VSYNC_SHIM:+LD_PRELOAD="$VSYNC_SHIM"} \
    VSYNC_SHIM_FRAMES="$WORK/frames" "$1" 2>"$WORK/game.log" &
  GAME_PID=$!
}

start_x

# The stop signals and a window manager's close button: a normal quit.
for signal in TERM INT HUP; do
  start_game "$GAME"
  kill -"$signal" "$GAME_PID"
  expect_exit Quit "SIG$signal"
  expect_clean_log "SIG$signal"
done

start_game "$GAME"
"$X_TOOL" close "$WID" || fail "x_window_tool close"
expect_exit Quit "the window manager's close"
expect_clean_log "the window manager's close"

# The stop signals during start-up, before SDL's video has started (where
# SDL used to install its handler) and while the window is being made: a
# quit, with no window shown. SIGHUP's handler used to come 41 ms late.
for fault in SDL_Init:TERM SDL_InitSubSystem:INT SDL_CreateWindow:HUP; do
  launch_with_fault "${fault%%:*}" "signal:${fault##*:}"
  expect_exit Quit "SIG${fault##*:} at ${fault%%:*}"
  expect_clean_log "SIG${fault##*:} at ${fault%%:*}"
  expect_no_window "SIG${fault##*:} at ${fault%%:*}"
done

# Another client destroys the window: the game says so and ends.
start_game "$GAME"
"$X_TOOL" destroy "$WID" || fail "x_window_tool destroy"
expect_exit WindowDestroyed "the window destroyed by another client"
expect_line "${APP}The game's window was destroyed by another program" "destroyed window"

# A stuck frame, the display still there: the first SIGTERM cannot be
# answered; the second ends the game at once, without its shutdown.
launch_with_fault SDL_GL_SwapWindow stick
wait_until 60 "the game's first swap to stick" fault_struck
kill -TERM "$GAME_PID"
sleep 1  # the game stays stuck: nothing to wait on
kill -0 "$GAME_PID" 2>/dev/null || fail "a stuck game ended on the first SIGTERM"
kill -TERM "$GAME_PID"
expect_exit Unresponsive "a second SIGTERM to a stuck game"
expect_line "${APP}Asked to stop again before the game had ended; it ends without its shutdown" \
  "a second SIGTERM to a stuck game"

# A graphics driver that cannot make the context, in the game's words.
launch_failing() {
  env -u SDL_VIDEODRIVER "$@" 2>"$WORK/game.log" &
  GAME_PID=$!
}
launch_failing LIBGL_DRIVERS_PATH=/nonexistent "$GAME"
expect_exit NoOpenGl "a failing GL driver"
expect_log() { grep -Eq "$1" "$WORK/game.log" || fail "$2: no line matching '$1'"; }
expect_log "${APP}Could not create the OpenGL context: " "a failing GL driver"
if grep -q 'X Error of failed request' "$WORK/game.log"; then fail "Xlib's own handler ran"; fi

# No display at all, and a video driver SDL does not have.
launch_failing -u DISPLAY -u WAYLAND_DISPLAY "$GAME"
expect_exit NoVideo "no display"
expect_line "${NO_VIDEO}no display found" "no display"

# With a display, the unknown driver's error is also shown in a box. Killing
# the game while the box is up takes the box away too, and with it the last
# holder of the pipe a caller reads the game's output from.
box_up() { xwininfo -root -children 2>/dev/null | grep -q '"Cindervault"'; }
reader_gone() { ! kill -0 "$READER" 2>/dev/null; }
for signal in TERM INT; do
  rm -f "$WORK/pipe"
  mkfifo "$WORK/pipe"
  cat "$WORK/pipe" >"$WORK/game.log" &
  READER=$!
  env --default-signal=INT,TERM SDL_VIDEODRIVER=no-such-driver "$GAME" >"$WORK/pipe" 2>&1 &
  GAME_PID=$!
  wait_until 60 "the error box (are the X fonts of xfonts-base installed?)" box_up
  kill -"$signal" "$GAME_PID"
  expect_exit NoVideo "SIG$signal while the error box is shown"
  if ! (wait_until 20 "the error box to let go of the game's output" reader_gone); then
    kill "$READER"
    fail "SIG$signal: the error box outlived the game and kept its output open"
  fi
  box_up && fail "SIG$signal: the error box is still on the screen"
  expect_line "${NO_VIDEO}no-such-driver not available" "an unknown video driver"
done
# A stop signal just before the box, and as its process is made, before
# the game's handlers that close it are in: the game ends as on a stop while
# the box is up, and no box is left waiting for a click. It used to wait.
box_gone() { ! box_up; }
for at in fork:before fork:after; do
  # A bus address that answers nothing: libdbus forks no launcher first.
  launch_with_fault "$at" signal:TERM SDL_VIDEODRIVER=no-such-driver \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus"
  wait_until 60 "the stop signal at the error box's $at" fault_struck
  expect_exit NoVideo "SIGTERM at the error box's $at"
  expect_line "${NO_VIDEO}no-such-driver not available" "SIGTERM at the error box's $at"
  wait_until 20 "the error box to be gone after SIGTERM at its $at" box_gone
done

# The X server lost at each moment that used to end badly. Each case takes
# a server of its own, as it kills it.
lost_display_case() {
  local at=$1 what=$2 about=$3
  shift 3
  start_x
  launch_with_fault "$at" "$what" "$@"
  expect_exit DisplayLost "$about"
  expect_line "$LOST_X" "$about"
}
# Xlib's first requests, inside SDL's video start-up, before the game's X
# handlers used to be in: status 1 in Xlib's words.
lost_display_case xcb_connect kill-display "the X server lost as SDL opens the display"
# Inside SDL_CreateWindow, where Mesa's GLX asks the dead server for MIT-SHM
# and reads the reply that never came: a segmentation fault, silent.
lost_display_case xcb_query_extension:MIT-SHM kill-display \
  "the X server lost while Mesa's GLX asks for MIT-SHM"
# While the window is made, and at the first frame's swap.
lost_display_case SDL_CreateWindow kill-display "the X server lost at SDL_CreateWindow"
lost_display_case SDL_GL_SwapWindow kill-display "the X server lost at the first swap"
lost_display_case SDL_GL_SwapWindow kill-display "the X server lost at the first swap, EGL" \
  SDL_VIDEO_X11_FORCE_EGL=1
# A frame stuck in the driver on the dead server (Mesa's EGL swap spins in
# xcb_put_image): the watch ends the game after a few seconds by itself...
lost_display_case SDL_GL_SwapWindow kill-display-and-stick "a frame stuck on a dead X server"
# ...and a second SIGTERM ends it at once.
start_x
launch_with_fault SDL_GL_SwapWindow kill-display-and-stick
wait_until 60 "the X server to be killed at the first swap" fault_struck
kill -TERM "$GAME_PID"
kill -TERM "$GAME_PID" 2>/dev/null || true
expect_exit DisplayLost "two SIGTERMs to a frame stuck on a dead X server"
expect_line "$LOST_X" "two SIGTERMs to a frame stuck on a dead X server"

# The X server killed under the running game, from outside, at once.
start_x
start_game "$GAME"
kill "$X_PID"
expect_exit DisplayLost "the X server killed"
expect_line "$LOST_X" "the X server killed"

echo "failure test passed"
