#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The failure test's rows on Wayland: the game on weston, as a user starts
# it (no DISPLAY, no driver named), checked by exit status (by name) and
# line: the stop signals; the compositor killed under the running game
# (SDL turned that into a plain quit, status 0 and no line), while the
# window is made, at the first swap, and under a frame stuck in the driver;
# a compositor without a seat (SDL's Wayland video crashed on it); and no
# compositor at all.
#   wayland_failure_test.sh GAME FAULT_SHIM      (run under with_x.sh)
# weston runs in the virtual X server (its X11 backend gives it a seat:
# the server's keyboard and pointer); its headless backend has none.
source "$(dirname "$0")/failure_lib.sh"

GAME=$1
FAULT_SHIM=$2
RUNTIME=$WORK/runtime
mkdir -m 700 "$RUNTIME"
COMPOSITORS=()
SOCKETS=0

stop_compositors() {
  for pid in "${COMPOSITORS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
}
trap 'stop_compositors; cleanup' EXIT

LOST_WAYLAND="${APP}Lost the connection to the Wayland display wl-[0-9]+; the game ends$"

# start_weston BACKEND: a compositor on a socket of its own; sets SOCKET,
# FAULT_TARGET (the compositor, for the shim to kill) and WAYLAND_ENV (the
# game's environment: this compositor and no X display).
start_weston() {
  SOCKETS=$((SOCKETS + 1))
  SOCKET=wl-$SOCKETS
  XDG_RUNTIME_DIR=$RUNTIME weston --no-config --backend="$1" --shell=kiosk-shell.so --use-pixman \
    --width=800 --height=600 --socket="$SOCKET" --idle-time=0 >"$WORK/weston-$SOCKET.log" 2>&1 &
  FAULT_TARGET=$!
  COMPOSITORS+=("$FAULT_TARGET")
  wait_until 60 "weston ($1) to open its socket $SOCKET" test -S "$RUNTIME/$SOCKET"
  WAYLAND_ENV=(-u DISPLAY XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY="$SOCKET")
}

# start_on_wayland: the game on the current compositor, up to its first
# frame presented.
start_on_wayland() {
  launch_with_fault none none "${WAYLAND_ENV[@]}"
  wait_until 90 "the game's first frame on Wayland" first_frame_presented
}

[ -n "${VSYNC_SHIM:-}" ] || fail "VSYNC_SHIM must name the vsync shim, which counts the frames"
wait_for_x

# A compositor without a seat: SDL's Wayland video start-up read through a
# null pointer (a segmentation fault, 10 of 10); the game now refuses it.
start_weston headless-backend.so
launch_with_fault none none "${WAYLAND_ENV[@]}"
expect_exit NoVideo "a compositor without a seat"
expect_line "${NO_VIDEO}the Wayland compositor offers no seat" "a compositor without a seat"
expect_no_window "a compositor without a seat"
# Also with SDL's Wayland driver asked for by name, X display or not.
launch_with_fault none none "${WAYLAND_ENV[@]:2}" SDL_VIDEODRIVER=wayland
expect_exit NoVideo "a compositor without a seat, the driver named"
expect_line "${NO_VIDEO}the Wayland compositor offers no seat" "the driver named"

# The stop signals: a normal quit.
start_weston x11-backend.so
for signal in TERM INT HUP; do
  start_on_wayland
  kill -"$signal" "$GAME_PID"
  expect_exit Quit "SIG$signal on Wayland"
  expect_clean_log "SIG$signal on Wayland"
done

# The compositor killed under the running game.
start_on_wayland
kill "$FAULT_TARGET"
expect_exit DisplayLost "the compositor killed"
expect_line "$LOST_WAYLAND" "the compositor killed"

# The compositor lost at named moments, each on a compositor of its own.
lost_compositor_case() {
  start_weston x11-backend.so
  launch_with_fault "$1" "$2" "${WAYLAND_ENV[@]}"
  expect_exit DisplayLost "$3"
  expect_line "$LOST_WAYLAND" "$3"
}
lost_compositor_case SDL_CreateWindow kill-display "the compositor lost at SDL_CreateWindow"
lost_compositor_case SDL_GL_SwapWindow kill-display "the compositor lost at the first swap"
lost_compositor_case SDL_GL_SwapWindow kill-display-and-stick \
  "a frame stuck on a lost compositor"

# No compositor where WAYLAND_DISPLAY points, and no X display.
launch_with_fault none none -u DISPLAY XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY=wl-none
expect_exit NoVideo "no compositor"
expect_line "${NO_VIDEO}no display found" "no compositor"

echo "Wayland failure test passed"
