#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# A short game played through real key presses in a virtual X server, checked
# by what a player would see at 800x600: the side panel, the at-sign at the
# centre of the map, a monster's hearts, the game-over panel, and a clean
# exit. Run under with_x.sh; $1 is the game.
#
# Screen geometry used below: cells are 48 pixels and the camera keeps the
# player's cell at (261, 276), the centre of the 570 pixels left of the
# panel, so cell (x, y) is drawn at (261 + (x - px) * 48, 276 + (y - py) * 48)
# for the player at (px, py). The player starts at (2, 3); the first room's
# walls are the columns x -1 and 9 and the rows y 0 and 6.
source "$(dirname "$0")/window_lib.sh"

PLAYER_CELL=(261 276 48 48)

start_game "$1"

# The side panel: border (557..793, 7..593) in 0.1 grey, face (560..790,
# 10..590) in 0.01 grey, in front of the map. At the start the room's top
# wall runs under the panel's left border.
expect_grey 558 150 "$CLEAR_GREY" "panel border over the room's top wall"
expect_grey 792 300 "$CLEAR_GREY" "panel border, right"
expect_grey 600 8 "$CLEAR_GREY" "panel border, top"
expect_grey 600 592 "$CLEAR_GREY" "panel border, bottom"
expect_grey 561 300 "$FACE_GREY" "panel face, left edge"
expect_grey 789 589 "$FACE_GREY" "panel face, bottom right"
expect_grey 620 150 "$FACE_GREY" "panel face over the room's right wall"
expect_at_least 20 570 20 190 80 "$WHITE" "the stats text"
# The player at (2, 3): the at-sign in the centre, three full hearts above.
expect_at_least 200 "${PLAYER_CELL[@]}" "$GREEN" "player's at-sign at the centre"
expect_at_least 100 258 258 54 18 "$HEART_RED" "player's hearts"
# The room's left wall is at x 117; nothing is drawn at x 21..69 yet.
expect_none 21 84 48 48 "$LIGHT" "left of the room before walking"

# Arrows and vi keys to (4, 5), with a step back and forth on the way.
press Right l Down j k j
# Pick up, wait and descend do nothing visible here (no item, no hole).
press comma period Return
settle
kill -0 "$GAME_PID" 2>/dev/null || fail "the game died while walking"
shot
# The camera followed: the at-sign is still centred, and the room's left
# wall now passes x 21..69.
expect_at_least 200 "${PLAYER_CELL[@]}" "$GREEN" "player's at-sign after walking"
expect_at_least 150 21 84 48 48 "$LIGHT" "the room's left wall after walking to (4, 5)"
# Nothing of debug mode yet: the corner box is absent.
expect_none 10 500 200 90 "$WHITE" "no debug box before F3"

# Debug mode and a skeleton at (5, 5), right beside the player.
press F3 1
settle
expect_at_least 20 10 500 200 90 "$WHITE" "debug box text after F3"
# Skeleton cell at (309, 276); its 10 of 10 hit points are two whole hearts
# and a half one, at (306..360, 258..276), each over its container. The
# player's own hearts end at x 312, so look right of that.
expect_at_least 100 309 276 48 48 "$LIGHT" "the skeleton's bones at (5, 5)"
expect_at_least 100 324 258 18 18 "$HEART_RED" "the skeleton's second heart"
expect_at_least 10 342 258 9 18 "$HEART_RED" "the left half of its third heart"
expect_none 342 258 18 18 "$HEART_BLUE" "no container shows at full health"

# Walk into it: 2 damage leaves 8 of 10, so the third (half) heart shows
# only its blue container.
press Right
settle
expect_none 342 258 18 18 "$HEART_RED" "the third heart after the hit"
expect_at_least 10 342 258 9 18 "$HEART_BLUE" "the third heart's container after the hit"
expect_at_least 100 324 258 18 18 "$HEART_RED" "the second heart after the hit"

# F5 in debug mode forces the game-over panel (70, 210, 410, 180).
expect_grey 75 385 "$CLEAR_GREY" "below the room before F5"
press F5
settle
expect_grey 75 385 "$FACE_GREY" "game-over panel face, bottom left"
expect_grey 475 215 "$FACE_GREY" "game-over panel face, top right"
expect_grey 290 300 "$FACE_GREY" "game-over panel over the player"
expect_at_least 50 80 220 370 160 "$WHITE" "game-over text"

# R restarts (the panel stays, still forced); F5 again lifts it.
press r
settle
expect_grey 75 385 "$FACE_GREY" "game-over panel in the new run"
expect_none 21 84 48 48 "$LIGHT" "new run: the player back at (2, 3)"
press F5
settle
expect_grey 75 385 "$CLEAR_GREY" "the panel is gone after F5"
expect_at_least 200 "${PLAYER_CELL[@]}" "$GREEN" "player's at-sign in the new run"

stop_game
echo "end-to-end test passed"
