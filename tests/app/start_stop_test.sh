#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The game started COUNT times and stopped at random moments of its start-up
# and its first frames, each start on a virtual X server of its own and in a
# folder of its own (its core dump, its sanitizer reports). The ways, in
# turn: SIGTERM, SIGINT or SIGHUP 0 to 1.5 s after the launch; SIGTERM 0 to
# 1.5 s after the window maps, or after the first frame is presented; a few
# real key presses, then SIGTERM; two SIGTERMs a moment apart. Every start
# must end within 60 s with a quit (0), or, for two signals, a quit or the
# second signal's end (7) with its line; never another status, a signal
# death, a core dump, a sanitizer's report or a hang. (A stop signal that
# came before main had installed the handlers ends the process by its
# default action, as the README says: counted as before-main.) Every start
# is run; each one that ends otherwise is described (its log, the
# sanitizer's report, the core's stacks), and the test fails at the end.
#   start_stop_test.sh GAME COUNT
# START_STOP_SEED repeats a run's moments; START_STOP_KEEP names a folder
# that keeps the folders of the starts that ended otherwise;
# START_STOP_RECORD a file that gets a line for each start (number, way,
# moment, status; "!" marks an abnormal end). Built with the sanitizers,
# the game writes its reports into its folder (log_path is added to
# ASAN_OPTIONS and UBSAN_OPTIONS).
source "$(dirname "$0")/window_lib.sh"

GAME=$(readlink -f "$1")
COUNT=$2
[[ "$COUNT" =~ ^[1-9][0-9]*$ ]] || fail "COUNT must be a whole number, not '$COUNT'"
seed=${START_STOP_SEED:-$$}
RANDOM=$seed
KEEP=${START_STOP_KEEP:-}
RECORD=${START_STOP_RECORD:-}
ulimit -c unlimited 2>/dev/null || true
SERVER=
RUN=

server_gone() { ! kill -0 "$SERVER" 2>/dev/null; }
stop_server() {
  [ -n "$SERVER" ] || return 0
  kill -KILL "$SERVER" 2>/dev/null || true
  wait_until 60 "the X server to end" server_gone
  SERVER=
}
trap 'stop_server; cleanup' EXIT

start_display() {
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
  SERVER=$!
  disown # killed on purpose: no "Killed" notice from the shell
  wait_until 60 "a virtual X server to give its display number" test -s "$WORK/display"
  DISPLAY=":$(head -n 1 "$WORK/display")"
  export DISPLAY
  wait_for_x
}

# The game as a launcher starts it (the stop signals at their defaults), in
# its own folder, where a core dump lands.
launch_in_run() {
  local options="log_path=$RUN/sanitizer:verify_asan_link_order=0"
  (cd "$RUN" && exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XAUTHORITY \
    --default-signal=INT,TERM,HUP ${VSYNC_SHIM:+LD_PRELOAD="$VSYNC_SHIM"} \
    VSYNC_SHIM_FRAMES="$RUN/frames" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$options" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$RUN/sanitizer" \
    "$GAME" 2>"$RUN/game.log") &
  GAME_PID=$!
}

running() { kill -0 "$GAME_PID" 2>/dev/null; }
# The launch counts from the exec of the game itself: a signal to the shell
# or to env before that is not the game's to answer.
GAME_EXE=$GAME
is_the_game() { [ "/proc/$GAME_PID/exe" -ef "$GAME_EXE" ]; }
# Polled without a pause (test is a builtin), so that the early moments
# reach back to the exec.
wait_for_exec() {
  local deadline=$((SECONDS + 60))
  until is_the_game; do
    running && [ "$SECONDS" -lt "$deadline" ] || return 0
  done
}

# stop SIGNAL: sends it, and notes whether the game had its handler by then.
# The handlers go in at the first instruction of main; a signal in the
# milliseconds before (the dynamic loader mapping the libraries) ends the
# process by the signal, as the README says.
stop() {
  local mask number
  number=$(kill -l "$1")
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null || true)
  if [ -n "$mask" ] && (((16#$mask >> (number - 1)) & 1)); then
    CAUGHT="$CAUGHT $number"
  fi
  kill -"$1" "$GAME_PID" 2>/dev/null || true
}
mapped() {
  [ -n "$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '^Cindervault$' 2>/dev/null)" ]
}
presented() {
  local n=0
  [ -s "$RUN/frames" ] && read -r n <"$RUN/frames"
  [ "${n:-0}" -ge 1 ]
}

# wait_state STATE: waits up to 90 s until STATE holds; false if the game
# ended (or the time ran out) first.
wait_state() {
  local deadline=$((SECONDS + 90))
  until "$1"; do
    running && [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

random_pause() { # 0 to 1.5 s
  local ms=$((RANDOM % 1501))
  MOMENT="$ms ms"
  sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
}

KEYS=(Up Down Left Right space period comma Return r 1 2 3 F3 h j k l)
press_some_keys() {
  local wid n
  wid=$(xdotool search --all --pid "$GAME_PID" --name '^Cindervault$' 2>/dev/null | head -n 1)
  [ -n "$wid" ] || return 0
  xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" 2>/dev/null || true
  n=$((3 + RANDOM % 6))
  PRESSED=()
  for _ in $(seq 1 "$n"); do PRESSED+=("${KEYS[RANDOM % ${#KEYS[@]}]}"); done
  xdotool key --delay 40 "${PRESSED[@]}" 2>/dev/null || true
  MOMENT="after keys ${PRESSED[*]}"
}

# signal_of WAY: the stop signal of a way that sends it at a random moment.
signal_of() {
  case $1 in
    term-early | twice) echo TERM ;;
    int-early) echo INT ;;
    hup-early) echo HUP ;;
    *) echo none ;;
  esac
}

# stop_in_way WAY: what this start does before and as it stops the game.
# Sets ABOUT; a state the game never reached is noted in it.
stop_in_way() {
  MOMENT=
  CAUGHT=
  wait_for_exec
  case $1 in
    term-early | int-early | hup-early)
      random_pause
      stop "$(signal_of "$1")"
      ;;
    term-mapped)
      local after="after the window mapped"
      wait_state mapped || after="but the window never mapped"
      random_pause
      stop TERM
      MOMENT="$MOMENT $after"
      ;;
    term-frame)
      local after="after the first frame"
      wait_state presented || after="but no frame was presented"
      random_pause
      stop TERM
      MOMENT="$MOMENT $after"
      ;;
    keys)
      MOMENT="but no frame was presented"
      if wait_state presented; then press_some_keys; fi
      stop TERM
      ;;
    twice)
      random_pause
      stop TERM
      sleep "0.0$((RANDOM % 10))"
      stop TERM
      ;;
  esac
  ABOUT="start $i ($1, $MOMENT)"
}

UNRESPONSIVE_LINE='^\[ERROR\] +\[cindervault::app\] Asked to stop again before the game had ended'

# describe WHAT: everything known of an abnormal start, on standard error.
describe() {
  echo "ABNORMAL: $ABOUT: $1" >&2
  echo "--- its standard error (last lines):" >&2
  tail -n 20 "$RUN/game.log" >&2 || true
  for report in "$RUN"/sanitizer*; do
    [ -e "$report" ] || continue
    echo "--- $(basename "$report"):" >&2
    head -n 60 "$report" >&2
  done
  for core in "$RUN"/core*; do
    [ -e "$core" ] || continue
    echo "--- stacks of $(basename "$core"):" >&2
    if command -v gdb >/dev/null; then
      gdb -q -batch -ex 'thread apply all bt 30' "$GAME" "$core" 2>/dev/null | grep -E '^(#|Thread)' >&2
    fi
  done
  [ -z "$KEEP" ] || { mkdir -p "$KEEP" && cp -r "$RUN" "$KEEP/"; }
}

# A hung game's stacks, then it goes.
describe_hang() {
  if command -v gdb >/dev/null; then
    gdb -q -batch -p "$GAME_PID" -ex 'thread apply all bt 30' 2>/dev/null | grep -E '^(#|Thread)' \
      >"$RUN/hang-stacks" || true
  fi
  kill -KILL "$GAME_PID" 2>/dev/null || true
  describe "still running 60 s after it was asked to stop; its stacks:"
  cat "$RUN/hang-stacks" >&2 || true
}

WAYS=(term-early int-early hup-early term-mapped term-frame keys twice)
declare -A ended
abnormal=0
echo "start stop test: $COUNT starts, seed $seed"
for i in $(seq 1 "$COUNT"); do
  way=${WAYS[$(((i - 1) % ${#WAYS[@]}))]}
  RUN=$WORK/run-$i
  mkdir "$RUN"
  start_display
  launch_in_run
  stop_in_way "$way"
  deadline=$((SECONDS + 60))
  while running && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
  if running; then
    describe_hang
    status=hang
    wait "$GAME_PID" 2>/dev/null || true
  else
    status=0
    wait "$GAME_PID" || status=$?
    problem=
    if [ "$status" -ge 128 ] && [[ " $CAUGHT " != *" $((status - 128)) "* ]] &&
      [ "$(kill -l $((status - 128)))" = "$(signal_of "$way")" ]; then
      status=before-main # the stop signal came before main: its default action
    elif [ "$status" -ge 128 ]; then
      problem="killed by signal $((status - 128)) ($(kill -l $((status - 128))))"
    elif [ "$status" -eq "$(status_of Unresponsive)" ] && [ "$way" = twice ]; then
      grep -Eq "$UNRESPONSIVE_LINE" "$RUN/game.log" || problem="status $status without its line"
    elif [ "$status" -ne "$(status_of Quit)" ]; then
      problem="exit status $status"
    elif grep -E '^\[(ERROR|WARN)\]|X Error of failed request|XIO' "$RUN/game.log" >/dev/null; then
      problem="a quit with errors or warnings in its log"
    fi
    compgen -G "$RUN/sanitizer*" >/dev/null && problem="${problem:+$problem, }a sanitizer's report"
    compgen -G "$RUN/core*" >/dev/null && problem="${problem:+$problem, }a core dump"
    if [ -n "$problem" ]; then describe "$problem"; fi
    [ -z "$problem" ] || status="$status!"
  fi
  GAME_PID=
  stop_server
  [ -z "$RECORD" ] || echo "$i|$way|$MOMENT|$status" >>"$RECORD"
  [[ "$status" =~ ^([07]|before-main)$ ]] || abnormal=$((abnormal + 1))
  ended["$way $status"]=$((${ended["$way $status"]:-0} + 1))
  rm -rf "$RUN"
done

echo "start stop test: $COUNT starts (seed $seed), how each way ended (status: starts; ! abnormal):"
for way in "${WAYS[@]}"; do
  line=
  for key in "${!ended[@]}"; do
    [ "${key% *}" = "$way" ] && line="$line ${key#* }: ${ended[$key]}"
  done
  echo "  $way:${line:- none}"
done
[ "$abnormal" -eq 0 ] || fail "$abnormal of $COUNT starts ended abnormally (above)"
echo "start stop test passed"
