#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# lintian_test.sh OUT: lintian finds no error in the package. Its warnings
# and notes are printed for whoever reads the test's output.
set -euo pipefail
debs=("$1"/cindervault_*.deb)
status=0
said=$(lintian --fail-on error --display-info "${debs[0]}" 2>&1) || status=$?
echo "$said" | grep -v 'running with root privileges' || true
[ "$status" -eq 0 ] || { echo "FAIL: lintian found errors (status $status)" >&2; exit 1; }
echo "lintian: no errors"
