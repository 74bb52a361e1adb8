# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# What the failure tests (failure_test.sh on X11, wayland_failure_test.sh)
# share: the game started with a display fault at a named call, and the
# checks of how it ended. Sourced after setting FAULT_SHIM, GAME and, before
# each launch, FAULT_TARGET (the display's process, which the shim kills).
source "$(dirname "${BASH_SOURCE[0]}")/window_lib.sh"

# launch_with_fault AT DO [VAR=VALUE...]: the game with the fault shim (if
# FAULT_SHIM is set), striking at AT; FAULT_TARGET is the display it kills. Launched as a
# launcher starts it: the stop signals at their defaults.
launch_with_fault() {
  local at=$1 what=$2
  shift 2
  rm -f "$WORK/frames" "$WORK/struck"
  local preload=${FAULT_SHIM:-}
  [ -z "${VSYNC_SHIM:-}" ] || preload="$preload $VSYNC_SHIM"
  env -u SDL_VIDEODRIVER --default-signal=INT,TERM,HUP "$@" FAULT_AT="$at" FAULT_DO="$what" \
    FAULT_DISPLAY_PID="$FAULT_TARGET" FAULT_DONE_FILE="$WORK/struck" LD_PRELOAD="$preload" \
    VSYNC_SHIM_FRAMES="$WORK/frames" "$GAME" 2>"$WORK/game.log" &
  GAME_PID=$!
}
fault_struck() { [ -e "$WORK/struck" ]; }

game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }

# expect_exit NAME WHAT: the game ends within 60 s with ExitStatus::NAME,
# never by a signal.
expect_exit() {
  echo "checking: $2"
  wait_until 60 "the game to end ($2)" game_ended
  local status=0 expected
  expected=$(status_of "$1")
  wait "$GAME_PID" || status=$?
  GAME_PID=
  [ "$status" -eq "$expected" ] ||
    fail "$2: the game exited with status $status, expected $expected ($1)"
}

# expect_line REGEX WHAT: the game's standard error has exactly one error
# line, it matches, and nothing is in Xlib's words.
expect_line() {
  local errors
  errors=$(grep -c '^\[ERROR\]' "$WORK/game.log" || true)
  [ "$errors" -eq 1 ] || fail "$2: $errors error lines, expected one"
  grep -Eq "$1" "$WORK/game.log" || fail "$2: no line matching '$1'"
  if grep -E 'X Error of failed request|XIO|X connection to' "$WORK/game.log" >&2; then
    fail "$2: Xlib's own words in the log"
  fi
}

# expect_clean_log WHAT: no error or warning, and nothing in Xlib's words.
expect_clean_log() {
  if grep -E '^\[(ERROR|WARN)\]|X Error of failed request|XIO' "$WORK/game.log" >&2; then
    fail "$1: unexpected lines in the log"
  fi
}

# expect_no_window WHAT: the game ended without ever presenting a frame.
expect_no_window() {
  [ "$(frames_presented)" -eq 0 ] || fail "$1: the game presented frames before it ended"
}

APP='^\[ERROR\] +\[cindervault::app\] '
NO_VIDEO='^\[ERROR\] +\[emberkeep::error\] SDL video subsystem initialization failed: '
