#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The game in a real X window: its title and size, the clear colour where
# nothing is drawn, a resize that moves the layout, and a clean exit when
# the process is asked to stop. Run under with_x.sh; $1 is the game.
source "$(dirname "$0")/window_lib.sh"

start_game "$1"
[ "$(xdotool getwindowname "$WID")" = "Cindervault" ] || fail "window title"
[ "$(window_size)" = "800x600" ] || fail "the window is $(window_size), expected 800x600"

shot
# Left of and below the first room nothing is drawn.
expect_grey 20 20 "$CLEAR_GREY" "clear colour, top left"
expect_grey 100 300 "$CLEAR_GREY" "clear colour, left of the room"
expect_grey 300 585 "$CLEAR_GREY" "clear colour, below the room"
# The side panel's face, low enough to hold no text.
expect_grey 600 580 "$FACE_GREY" "side panel face at 800x600"
# The player's at-sign at the centre of the map area.
expect_at_least 200 261 276 48 48 "$GREEN" "player at ((800-230)/2, 300)"

# Moved to the corner first so that the larger window stays on the screen.
xdotool windowmove --sync "$WID" 0 0
xdotool windowsize --sync "$WID" 1000 700
wait_until 30 "the window's size to become 1000x700 (it is $(window_size))" window_has_size 1000x700
settle
kill -0 "$GAME_PID" 2>/dev/null || fail "the game died on the resize"

shot
# The panel follows the right edge and the viewport covers the new size:
# its face now reaches x 987 and y 687.
expect_grey 600 580 "$CLEAR_GREY" "where the panel was before the resize"
expect_grey 900 680 "$FACE_GREY" "side panel face at 1000x700"
expect_grey 20 690 "$CLEAR_GREY" "clear colour, bottom left at 1000x700"
expect_at_least 200 361 326 48 48 "$GREEN" "player at ((1000-230)/2, 350)"

stop_game
echo "window test passed"
