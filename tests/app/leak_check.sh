#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The leak check: a short game through the real shell (leak_run: start-up,
# 300 frames with key presses, quit, shutdown), and a start-up that stops at
# a sprite sheet that does not decode, on SDL's offscreen driver under
# valgrind. Fails when valgrind finds memory definitely or indirectly
# lost that the game allocated (directly or through a library it owns the
# result of); what Mesa, LLVM and SDL keep for themselves is reported but
# not counted.
# Slow (a minute or more), so not part of the default test run:
#   tests/app/leak_check.sh build/app/tests/app/app_leak_run [frames]
set -euo pipefail
run=$1
frames=${2:-300}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# check NAME ARGS...: runs leak_run with ARGS under valgrind and fails on a
# block the game lost.
check() {
  local name=$1
  shift
  SDL_VIDEODRIVER=offscreen valgrind --leak-check=full --show-leak-kinds=definite,indirect \
    --errors-for-leak-kinds=none --num-callers=40 --log-file="$log" "$run" "$@" ||
    { echo "FAIL: $name: leak_run failed" >&2; cat "$log" >&2; exit 1; }
  echo "== $name"
  grep -E "definitely lost:|indirectly lost:|possibly lost:|still reachable:" "$log" |
    sed 's/^==[0-9]*== //'
  # A lost block is ours when, walking its allocation stack outwards from the
  # allocator, a frame of the game comes before any frame of SDL or the GL
  # driver (Mesa's dlopened libraries show as ???). So a face FreeType made
  # for us and never freed counts; a context Mesa keeps for itself does not.
  local ours
  ours=$(awk '
    /are (definitely|indirectly) lost/ { block = $0; inblock = 1; decided = 0; next }
    !inblock { next }
    /^==[0-9]+== $/ { inblock = 0; next }
    decided { next }
    /\?\?\?|libSDL2|libEGL|libGL|libgallium|libLLVM|libglapi|libdrm|libX11|libxcb|_dri/ {
      decided = 1; next }
    /cinder::|leak_run\.cpp/ { print block; decided = 1 }' "$log")
  if [ -n "$ours" ]; then
    echo "FAIL: $name: memory lost through the game's code:" >&2
    echo "$ours" >&2
    echo "(full valgrind log follows)" >&2
    cat "$log" >&2
    exit 1
  fi
}

check "broken sprite sheet" broken-sheet
check "short game of $frames frames" "$frames"
echo "leak check passed: nothing lost through the game's code"
