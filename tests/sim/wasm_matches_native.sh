#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The simulator compiled with emscripten, run under Node, must print exactly
# what the native one prints: the same bytes on standard output and on
# standard error, and the same exit status, for every case of the table.
#   wasm_matches_native.sh <native cindervault-sim> <cindervault-sim.js>
# Arguments are valid UTF-8: Node hands a program its arguments as text, so
# a byte that is not UTF-8 reaches the emscripten simulator as U+FFFD and
# its message quotes '\xef' where the native one quotes the byte itself.
set -euo pipefail

native=$1
wasm=$2
node=${NODE:-node}
if [ ! -x "$native" ]; then
  echo "no native simulator at '$native': build it first (scripts/test builds build/test)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Long key strings from a fixed linear congruential sequence, so that every
# run plays the same games: moves, waits, pick-ups, descents and (with
# --debug) spawned monsters.
keys_from() {
  local alphabet=$1 length=$2 state=$3 out="" i
  for ((i = 0; i < length; ++i)); do
    state=$(((state * 6364136223846793005 + 1442695040888963407) & 0x7fffffffffffffff))
    out+=${alphabet:$(((state >> 33) % ${#alphabet})):1}
  done
  printf '%s' "$out"
}
walk=$(keys_from 'wasdhjkl., >' 6000 1)
walk_debug=$(keys_from 'wasdhjkl., >123' 6000 2)
short=$(keys_from 'wasd.,>' 400 3)
short_debug=$(keys_from 'wasd.,>123' 200 4)
frames_walk=$(keys_from 'wasd_' 300 5)
frames_debug=$(keys_from 'wasd.,>123__' 150 6)
# A keys file with line breaks of both kinds, for --keys-file.
printf '%s\r\n%s\n' "${walk:0:3000}" "${walk:3000}" >"$work/keys.txt"

# Each case: the exit status the native simulator must give, then the
# arguments, in shell quoting. The status check keeps the table honest: two
# simulators that failed alike would otherwise match.
cases=(
  '0 --help'
  '0 --version'
  '0 play --help'
  '2'
  '2 bogus'
  '2 play'
  '2 play --seed'
  '2 play --seed -1'
  '2 play --seed 18446744073709551616'
  '2 play --seed 1 --seed 2'
  '2 play --seed 1 --keys wx'
  "2 play --seed 1 --keys $'w\\tq\\n'"
  "2 play --seed 1 --keys 'wé'"
  '2 play --seed 1 --depth 3'
  '2 generate --seed 1'
  '2 generate --seed 1 --depth 2147483648'
  '2 generate --seed 1 --depth 1 --slots Sword,Bogus'
  '2 generate --seed 1 --depth 1 --slots Sword,Apple,Garlic'
  '2 generate --seed 1 --depth 1 --each'
  '0 generate --seed 0 --depth 1'
  '0 generate --seed 18446744073709551615 --depth 4'
  '0 generate --seed 77 --depth 2 --slots Apple'
  "0 generate --seed 77 --depth 3 --slots 'Stopwatch (tick),Garlic'"
  "0 generate --seed 5 --depth 1 --slots ''"
  '0 generate --seed 123456789 --depth -2147483648'
  '0 generate --seed 9 --depth 20000 --slots Shield,Scythe'
  '0 play --seed 0'
  '0 play --seed 18446744073709551615 --keys 123'
  '0 play --seed 4242 --keys "$walk"'
  '0 play --seed 4242 --debug --keys "$walk_debug"'
  '0 play --seed 31337 --each --keys "$short"'
  '0 play --seed 31337 --each --debug --keys "$short_debug"'
  '0 play --seed 4242 --keys-file "$work/keys.txt"'
  '2 play --seed 4242 --keys-file "$work/no-such-file"'
  '2 frames --seed 1 --size 0x600'
  '2 frames --seed 1 --dt -0.5'
  '2 frames --seed 1 --scale 0'
  '2 frames --seed 1 --keys d_q'
  '0 frames --seed 1 --keys _d__d_____ --dt 0.05'
  '0 frames --seed 1 --debug --keys 1dddssddddddd______ --dt 0.05'
  '0 frames --seed 4242 --keys "$frames_walk"'
  '0 frames --seed 31337 --debug --keys "$frames_debug" --size 1366x768 --scale 1.25 --dt 0.033'
  '0 frames --seed 7 --keys ____ --size 320x200 --scale 3'
)

failures=0
for entry in "${cases[@]}"; do
  expected=${entry%% *}
  [ "$entry" = "$expected" ] && quoted_args='' || quoted_args=${entry#* }
  eval "args=($quoted_args)"
  name="cindervault-sim ${quoted_args:0:100}"

  set +e
  "$native" "${args[@]}" >"$work/native.out" 2>"$work/native.err"
  native_status=$?
  "$node" "$wasm" "${args[@]}" >"$work/wasm.out" 2>"$work/wasm.err"
  wasm_status=$?
  set -e

  problems=()
  [ "$native_status" = "$expected" ] ||
    problems+=("the native simulator exits $native_status, not $expected")
  [ "$wasm_status" = "$native_status" ] ||
    problems+=("exit status: native $native_status, wasm $wasm_status")
  cmp -s "$work/native.out" "$work/wasm.out" ||
    problems+=("standard output differs: $(cmp "$work/native.out" "$work/wasm.out" 2>&1 | head -1)")
  cmp -s "$work/native.err" "$work/wasm.err" ||
    problems+=("standard error differs: native '$(head -c 200 "$work/native.err")', wasm '$(head -c 200 "$work/wasm.err")'")
  if [ "$expected" = 0 ] && [ ! -s "$work/native.out" ]; then
    problems+=("the native simulator printed nothing")
  fi

  if [ ${#problems[@]} -eq 0 ]; then
    echo "same: $name ($(wc -c <"$work/native.out") bytes out, $(wc -c <"$work/native.err") err, status $native_status)"
  else
    failures=$((failures + 1))
    echo "DIFFERENT: $name"
    printf '  %s\n' "${problems[@]}"
  fi
done

echo "${#cases[@]} cases, $failures different"
[ "$failures" -eq 0 ]
