#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The display taken away at random moments of the start-up and the run: the
# game is started COUNT times, each on a display of its own that is killed
# (SIGTERM or SIGKILL, in turn) 0 to 1 s after the launch. Every start must
# end within 60 s with a status of the game's list and its one line: the
# display lost (5), or SDL's video not starting when the kill came before
# or while SDL opened the display (3: "no display found", or SDL's own
# words such as "The video driver did not add any displays"). Never a signal death, a hang, Xlib's own words or a
# silent quit.
#   display_kill_test.sh GAME COUNT x11        starts its own X servers
#   display_kill_test.sh GAME COUNT wayland    weston in the X server of
#                                              DISPLAY (run under with_x.sh)
# DISPLAY_KILL_SEED repeats a run's moments. Ends with the tally of the
# statuses.
source "$(dirname "$0")/failure_lib.sh"

GAME=$1
COUNT=$2
PLATFORM=$3
[[ "$COUNT" =~ ^[1-9][0-9]*$ ]] || fail "COUNT must be a whole number, not '$COUNT'"
[ "$PLATFORM" = x11 ] || [ "$PLATFORM" = wayland ] || fail "the platform is x11 or wayland"
seed=${DISPLAY_KILL_SEED:-$$}
RANDOM=$seed
RUNTIME=$WORK/runtime
mkdir -m 700 "$RUNTIME"
SERVER=

server_gone() { ! kill -0 "$SERVER" 2>/dev/null; }
stop_server() {
  [ -n "$SERVER" ] || return 0
  kill -KILL "$SERVER" 2>/dev/null || true
  wait_until 60 "the display's process to end" server_gone
  SERVER=
}
trap 'stop_server; cleanup' EXIT

# start_display N: a new X server (x11) or compositor (wayland); sets SERVER
# and GAME_ENV. The game runs without the fault shim's faults: the kill
# comes from here.
start_display() {
  if [ "$PLATFORM" = x11 ]; then
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
    SERVER=$!
    disown  # killed on purpose: no "Killed" notice from the shell
    wait_until 60 "a virtual X server to give its display number" test -s "$WORK/display"
    GAME_ENV=(-u WAYLAND_DISPLAY DISPLAY=":$(head -n 1 "$WORK/display")")
  else
    XDG_RUNTIME_DIR=$RUNTIME weston --no-config --backend=x11-backend.so --shell=kiosk-shell.so \
      --use-pixman --width=800 --height=600 --socket="wl-$1" --idle-time=0 \
      >"$WORK/weston.log" 2>&1 &
    SERVER=$!
    disown
    wait_until 60 "weston to open its socket wl-$1" test -S "$RUNTIME/wl-$1"
    GAME_ENV=(-u DISPLAY XDG_RUNTIME_DIR="$RUNTIME" WAYLAND_DISPLAY="wl-$1")
  fi
}

[ "$PLATFORM" = x11 ] || wait_for_x
LOST="${APP}Lost the connection to the (X|Wayland) display [^ ]+; the game ends$"
lost=0
no_video=0
echo "display kill test: $COUNT starts on $PLATFORM, seed $seed"
for i in $(seq 1 "$COUNT"); do
  start_display "$i"
  FAULT_TARGET=$SERVER
  launch_with_fault none none "${GAME_ENV[@]}"
  delay_ms=$((RANDOM % 1000))
  signal=TERM
  [ $((i % 2)) -eq 0 ] || signal=KILL
  sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
  kill -"$signal" "$SERVER" 2>/dev/null || true
  about="start $i, the display killed (SIG$signal) $delay_ms ms after the launch"
  wait_until 60 "the game to end ($about)" game_ended
  status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  stop_server
  if [ "$status" -eq "$(status_of DisplayLost)" ]; then
    expect_line "$LOST" "$about"
    lost=$((lost + 1))
  elif [ "$status" -eq "$(status_of NoVideo)" ]; then
    expect_line "${NO_VIDEO}" "$about"
    no_video=$((no_video + 1))
  else
    fail "$about: the game exited with status $status"
  fi
done
echo "display kill test: $COUNT starts on $PLATFORM: $lost ended with the display lost" \
  "($(status_of DisplayLost)), $no_video could not start video ($(status_of NoVideo)), none otherwise"
