#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# window_test.sh ROOT: run under with_x.sh. Starts the packaged game from the
# unpacked tree ROOT, finds its window by the game's process id, and checks
# the window's title and that its icon is the packaged 64-pixel icon, pixel
# for pixel, as task bars and window switchers read it (_NET_WM_ICON).
set -euo pipefail
root=$1
# Starting the game, finding its window by process and waiting for the X
# server are the window tests' own helpers.
source "$(dirname "$0")/../app/window_lib.sh"
start_game "$root/usr/games/cindervault"
win=$WID
pid=$GAME_PID
work=$WORK

# The window is mapped as soon as it is made and gets its icon a moment
# later, so the properties are polled (for up to 30 s) before the verdict.
check_window() {
  title=$(xprop -id "$win" -notype _NET_WM_NAME)
  [ "$title" = '_NET_WM_NAME = "Cindervault"' ] || { echo "title: $title"; return 1; }
  xprop -id "$win" -notype 32c _NET_WM_ICON >"$work/icon.txt"
  python3 - "$work/icon.txt" "$work/icon.rgba" <<'PY'
import sys
text = open(sys.argv[1]).read()
if "=" not in text:
    sys.exit("no _NET_WM_ICON: " + text.strip())
numbers = [int(n) for n in text.split("=", 1)[1].replace(",", " ").split()]
rgba = open(sys.argv[2], "rb").read()
want = [64, 64] + [
    (rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]
    for i in range(0, len(rgba), 4)
]
if numbers[: len(want)] != want:
    sys.exit("the window's icon is not the packaged one: %s..." % numbers[:6])
PY
}

"$CONVERT" "$root/usr/share/icons/hicolor/64x64/apps/org.cindervault.Cindervault.png" \
  -depth 8 "rgba:$work/icon.rgba"
deadline=$((SECONDS + 30))
until verdict=$(check_window 2>&1); do
  kill -0 "$pid" 2>/dev/null || fail "the game died"
  [ "$SECONDS" -lt "$deadline" ] || fail "waited 30 s for the window's title and icon: $verdict"
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null || fail "the game died"
echo "packaged game's window: ok ($win)"
