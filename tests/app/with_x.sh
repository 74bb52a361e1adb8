#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Runs a command with a virtual X server of its own:
#   with_x.sh [-s WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENTS...]
# The server picks a free display number itself (-displayfd) and says which
# once it accepts connections, so two suite runs share a machine without
# choosing numbers. -noreset: by default an X server resets when its last
# client goes, and a client connecting during the reset is refused; the
# window tests' game then found "no display" now and then under load,
# although the server had answered a moment before.
# Exits with the command's status; the server goes with it.
set -euo pipefail

screen=1024x768x24
if [ "${1:-}" = "-s" ]; then
  screen=$2
  shift 2
fi
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT

# Generous: a loaded two-core machine can take seconds to start a server.
deadline=$((SECONDS + 60))
until [ -s "$dir/display" ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with_x.sh: the virtual X server exited at start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "with_x.sh: waited 60 s for the virtual X server to give its display number" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
unset XAUTHORITY WAYLAND_DISPLAY

status=0
"$@" || status=$?
exit "$status"
