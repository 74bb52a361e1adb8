#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# wine.sh <prefix folder> <program.exe> [argument...]
#
# Runs a Windows program under Debian's 64-bit Wine with a Wine prefix of
# the build's own (never ~/.wine) and Wine's debug output off, and exits
# with the program's status. The build's cross-compiling emulator: ctest
# runs every Windows test program through it.
#
# The first run makes the prefix (wineboot, which takes a while); runs side
# by side wait for it on a lock instead of making it twice, and a prefix
# counts as made only once its mark is there. Wine's .NET and browser
# installers are never offered (mscoree, mshtml off), and no display is
# used while the prefix is made.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: wine.sh <prefix folder> <program.exe> [argument...]" >&2
  exit 2
fi
prefix=$1
shift

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -f "$prefix/.cindervault-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.cindervault-ready" ]; then
      rm -rf "$prefix"
      mkdir -p "$prefix"
      # wineboot returns before the prefix's last writes; the server's end
      # (-w) is the prefix being complete.
      env -u DISPLAY -u WAYLAND_DISPLAY "$wine" wineboot --init </dev/null >/dev/null 2>&1
      "$wineserver" -w
      touch "$prefix/.cindervault-ready"
    fi
  ) 9>"$prefix.lock"
fi

# The server outlives its last program by a few seconds: started here with
# its output to nowhere, it holds no pipe of the caller's open (ctest waits
# for those to close).
"$wineserver" </dev/null >/dev/null 2>&1 || true
exec "$wine" "$@"
