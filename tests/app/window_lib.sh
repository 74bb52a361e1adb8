# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Helpers for the window tests: start the game in the X server of DISPLAY
# (with_x.sh makes one per test), find its window, send real key presses,
# read pixels of screenshots. Sourced by the window, end-to-end, hang-up,
# failure and soak tests and by the package's window test.
#
# Every wait is on a state (a window mapped, a frame presented, a picture
# that stopped changing, a size applied, a process ended), with limits
# generous enough for a loaded two-core machine; a wait that runs out fails
# and says what it waited for. Nothing is retried.
set -euo pipefail

# The real ImageMagick, whatever else is on the PATH.
CONVERT=$(command -v convert-im6.q16 || command -v convert)
WORK=$(mktemp -d)
GAME_PID=
WID=

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WORK/game.log" ]; then
    echo "--- game's standard error:" >&2
    cat "$WORK/game.log" >&2
  fi
  exit 1
}

cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -KILL "$GAME_PID"; fi
  [ -n "${KEEP_SHOTS:-}" ] && "$CONVERT" "$WORK/shot.ppm" "$KEEP_SHOTS" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# The exit statuses, by their names in the game's own list.
EXIT_STATUS_HEADER="$(dirname "${BASH_SOURCE[0]}")/../../src/app/include/cindervault/app/exit_status.hpp"
# status_of NAME: the number of ExitStatus::NAME.
status_of() {
  local number
  number=$(sed -n "s/^ *$1 = \([0-9][0-9]*\),.*/\1/p" "$EXIT_STATUS_HEADER")
  [ -n "$number" ] || fail "no ExitStatus::$1 in $EXIT_STATUS_HEADER"
  echo "$number"
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails
# after SECONDS saying what it waited for.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited $limit s for $what"
    sleep 0.1
  done
}

# wait_for_x: waits until the X server of DISPLAY answers.
x_answers() { xdpyinfo >/dev/null 2>&1; }
wait_for_x() {
  wait_until 60 "the X server $DISPLAY to answer" x_answers
}

# launch BINARY: starts the game on the X display; sets GAME_PID. With
# VSYNC_SHIM set (ctest sets it), the game swaps at 60 Hz as on a monitor
# instead of taking a whole core in the virtual X server (vsync_shim.cpp),
# and the shim counts the frames presented in VSYNC_SHIM_FRAMES.
launch() {
  rm -f "$WORK/frames"
  # The tests want the real X11 window, never a headless driver.
  env -u SDL_VIDEODRIVER ${VSYNC_SHIM:+LD_PRELOAD="$VSYNC_SHIM"} \
    VSYNC_SHIM_FRAMES="${VSYNC_SHIM_FRAMES:-$WORK/frames}" "$1" 2>"$WORK/game.log" &
  GAME_PID=$!
}

# game_window: the game's own window, found by its process, then checked by
# title; sets WID. Fails at once if the game has ended.
game_window() {
  WID=$(xdotool search --all --pid "$GAME_PID" --name '^Cindervault$' 2>/dev/null | head -n 1 || true)
  [ -n "$WID" ] && return 0
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game exited before showing a window"
  return 1
}

# frames_presented: the swaps the vsync shim counted (0 before the first).
frames_presented() {
  local file=${VSYNC_SHIM_FRAMES:-$WORK/frames} n=0
  [ -s "$file" ] && read -r n <"$file"
  echo "${n:-0}"
}

first_frame_presented() {
  [ "$(frames_presented)" -ge 1 ] && return 0
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game exited before presenting a frame"
  return 1
}

# start_game BINARY: starts the game on the X display and waits for its
# window, its first frame and a picture that stopped changing.
start_game() {
  wait_for_x
  launch "$1"
  wait_until 90 "the game's window (titled Cindervault, of process $GAME_PID)" game_window
  [ -z "${VSYNC_SHIM:-}" ] || wait_until 90 "the game's first frame presented" first_frame_presented
  # Keyboard focus without a window manager.
  xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
  settle  # leaves a first shot
}

# settle: waits until the picture stops changing (slides take 0.2 s), so a
# slow machine only makes the test slower. Leaves the last shot in place.
settle() {
  local deadline=$((SECONDS + 60))
  sleep 0.3
  shot
  while [ "$SECONDS" -lt "$deadline" ]; do
    cp "$WORK/shot.ppm" "$WORK/previous.ppm"
    sleep 0.25
    shot
    cmp -s "$WORK/shot.ppm" "$WORK/previous.ppm" && return 0
  done
  fail "waited 60 s for the picture to stop changing"
}

# window_has_size WxH: the game's window has that size now.
window_has_size() { [ "$(window_size)" = "$1" ]; }

# press KEY...: real key presses through the X server, one after the other.
press() {
  for key in "$@"; do
    xdotool key --delay 60 "$key"
  done
}

window_size() { xwininfo -id "$WID" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# shot: a screenshot of the game's window in window-relative coordinates,
# as a binary PPM (a three-line text header, then 8-bit RGB rows).
SHOT_W=0
SHOT_HEADER=0
shot() {
  import -window "$WID" -depth 8 "ppm:$WORK/shot.ppm"
  local header
  header=$(head -c 64 "$WORK/shot.ppm" | head -n 3)
  SHOT_W=$(echo "$header" | sed -n 2p | cut -d ' ' -f 1)
  SHOT_HEADER=$((${#header} + 1))
}

# pixel X Y: "R G B" of the last shot, 0..255 each.
pixel() {
  local rgb
  rgb=$(od -An -tu1 -v -j $((SHOT_HEADER + ($2 * SHOT_W + $1) * 3)) -N 3 "$WORK/shot.ppm")
  [ -n "$rgb" ] || fail "no pixel ($1,$2) in the screenshot"
  echo $rgb
}

# expect_grey X Y LEVEL WHAT: the pixel is the grey LEVEL (0..255) within 2.
expect_grey() {
  local r g b
  read -r r g b < <(pixel "$1" "$2")
  for c in "$r" "$g" "$b"; do
    if [ $((c - $3)) -gt 2 ] || [ $(($3 - c)) -gt 2 ]; then
      fail "$4: pixel ($1,$2) is ($r,$g,$b), expected grey $3"
    fi
  done
}

# count X Y W H CONDITION: how many pixels of the rectangle satisfy an awk
# condition on r, g and b (0..255).
count() {
  "$CONVERT" "$WORK/shot.ppm" -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- | od -An -tu1 -v |
    awk '{ for (i = 1; i <= NF; i++) v[k++] = $i }
         END { for (j = 0; j + 2 < k; j += 3) { r = v[j]; g = v[j + 1]; b = v[j + 2]
                                                 if ('"$5"') n++ }
               print n + 0 }'
}

# expect_at_least N X Y W H CONDITION WHAT: at least N pixels satisfy it.
expect_at_least() {
  local n
  n=$(count "$2" "$3" "$4" "$5" "$6")
  [ "$n" -ge "$1" ] || fail "$7: $n pixels in ($2,$3,$4,$5) with $6, expected at least $1"
}

# expect_none X Y W H CONDITION WHAT: no pixel satisfies it.
expect_none() {
  local n
  n=$(count "$1" "$2" "$3" "$4" "$5")
  [ "$n" -eq 0 ] || fail "$6: $n pixels in ($1,$2,$3,$4) with $5, expected none"
}

# stop_game: SIGTERM, a request to quit; expects the status of a quit.
stop_game() {
  kill -TERM "$GAME_PID"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  [ "$status" -eq "$(status_of Quit)" ] || fail "the game exited with status $status after SIGTERM"
}

# The clear colour (0.1, 0.1, 0.1) and the panel face (0.01, 0.01, 0.01).
CLEAR_GREY=26
FACE_GREY=3
# The player's green at-sign (an apple's leaf has a little of it too, so
# checks ask for many such pixels).
GREEN='g > r + 80 && g > b + 80'
# A heart's fill, tint (0.7, 0.05, 0.05) on white, and its container, tint
# (0.2, 0.5, 0.8) at alpha 0.3 over the clear colour.
HEART_RED='r >= 176 && r <= 182 && g <= 16 && b <= 16'
HEART_BLUE='r >= 30 && r <= 37 && g >= 53 && g <= 60 && b >= 76 && b <= 83'
# The light parts of walls and bones.
LIGHT='r > 120 && g > 120 && b > 120'
# Text is white.
WHITE='r > 230 && g > 230 && b > 230'
