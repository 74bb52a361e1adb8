#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# SIGHUP, as a closed terminal sends it: the game shuts down as on SIGTERM,
# with the status of a quit (the signal's default action would end it with
# 129 and no shutdown). Started with SIGHUP ignored, as nohup does, it plays
# on. Run under with_x.sh; $1 is the game.
source "$(dirname "$0")/window_lib.sh"

start_game "$1"
kill -HUP "$GAME_PID"
status=0
wait "$GAME_PID" || status=$?
GAME_PID=
[ "$status" -eq "$(status_of Quit)" ] || fail "the game exited with status $status after SIGHUP"
# The run logged its start-up and nothing went wrong on the way out.
grep -q '^\[INFO\] *\[cindervault::render\] OpenGL version: ' "$WORK/game.log" ||
  fail "no start-up lines in the log"
if grep -E '^\[(ERROR|WARN)\]' "$WORK/game.log" >&2; then fail "errors or warnings in the log"; fi

# An ignored SIGHUP stays ignored across exec, and the game leaves it so.
trap '' HUP
start_game "$1"
kill -HUP "$GAME_PID"
press Right
settle
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on SIGHUP although it was ignored"
stop_game
echo "hangup test passed"
