#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Start-up to the first frame on screen, the Windows game under Wine against
# the Linux game, side by side on one virtual X server, in alternating
# rounds; prints each round and the medians. What it measures is Wine's
# overhead on this machine, not the game's start-up on Windows.
#   startup_bench.sh <Linux cindervault> <Cindervault.exe> <Wine prefix> [rounds]
# The clock runs from the start of the process until its window shows the
# player's at-sign (first_frame.py, which reads the window every few
# milliseconds). Wine's server is
# kept running for the whole bench (started before the first round), so
# each round pays for starting a Windows process, not Wine's server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$1
windows=$2
prefix=$3
rounds=${4:-7}
wine="$here/../../tests/windows/wine.sh"
work=$(mktemp -d)
export WINEPREFIX=$prefix WINEDEBUG=-all

xvfb_pid=
cleanup() {
  /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 300); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
# The prefix is made, and its server started, before the clock runs.
"$wine" "$prefix" cmd /c exit 0 >/dev/null 2>&1 || true
/usr/lib/wine/wineserver64 -p >/dev/null 2>&1 </dev/null || true

run_one() {  # run_one linux|windows: prints the milliseconds
  if [ "$1" = linux ]; then
    env -u SDL_VIDEODRIVER python3 "$here/first_frame.py" "$linux"
  else
    env -u SDL_VIDEODRIVER python3 "$here/first_frame.py" "$wine" "$prefix" "$windows"
  fi
}

median() { sort -n | awk '{v[NR]=$1} END{print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

: >"$work/linux"
: >"$work/windows"
run_one windows >/dev/null  # a warm-up: Wine's first process loads its DLLs into the page cache
for round in $(seq 1 "$rounds"); do
  l=$(run_one linux)
  w=$(run_one windows)
  echo "$l" >>"$work/linux"
  echo "$w" >>"$work/windows"
  echo "round $round: Linux $l ms, Windows under Wine $w ms"
done
lm=$(median <"$work/linux")
wm=$(median <"$work/windows")
echo "median over $rounds rounds: Linux $lm ms, Windows under Wine $wm ms, ratio $(awk "BEGIN{printf \"%.2f\", $wm/$lm}")"
