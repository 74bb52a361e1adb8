#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# sim_test.sh SIM: the packaged simulator (stripped and moved) still works:
# its usage, a short play as JSON Lines, and a bad command line.
set -euo pipefail
sim=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

usage=$("$sim" --help) || fail "--help exited with $?"
[[ "$usage" == Usage:* ]] || fail "--help printed: $usage"

"$sim" play --seed 1234 --keys 'dd,.' --each >"$work/states" || fail "play exited with $?"
python3 - "$work/states" <<'PY' || fail "the play did not print five states of level 1"
import json, sys
states = [json.loads(line) for line in open(sys.argv[1])]
assert len(states) == 5, len(states)
for state in states:
    assert state["depth"] == 1 and state["entities"], state
PY

status=0
"$sim" play --seed x >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a bad seed exited with $status"
[ ! -s "$work/out" ] || fail "a bad seed printed: $(cat "$work/out")"
grep -q '^cindervault-sim: ' "$work/err" || fail "a bad seed said: $(cat "$work/err")"
echo "packaged simulator: ok"
