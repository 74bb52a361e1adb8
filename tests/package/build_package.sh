#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# build_package.sh BUILD OUT: makes the .deb of the build folder BUILD with
# cpack into OUT and unpacks it into OUT/root.
set -euo pipefail
build=$1
out=$2

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack --config CPackConfig.cmake -B "$out" >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log" >&2
  exit 1
}
debs=("$out"/cindervault_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
  echo "FAIL: expected one cindervault_*.deb in $out" >&2
  exit 1
}
dpkg-deb -x "${debs[0]}" "$out/root"
echo "${debs[0]}"
