#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# The Windows simulator, run under Wine, must print exactly what the Linux
# one prints: the same bytes on standard output and on standard error (no
# "\r" before a line's end), and the same exit status, for every case of
# the table.
#   sim_matches_linux.sh <wine.sh> <Wine prefix> <Linux cindervault-sim> <cindervault-sim.exe>
# Wine turns the arguments into the program's wide command line in the
# locale's character set, so the runs are made in a UTF-8 locale, as a
# Windows console hands UTF-16 to the program whatever its code page.
set -uo pipefail
# Not -e: a case that goes wrong in any way is reported and the table goes
# on; any other failing command says where it was.
trap 'echo "sim_matches_linux.sh: line $LINENO: a command failed with status $?" >&2' ERR

wine=$1
prefix=$2
linux=$3
windows=$4
if [ ! -x "$linux" ]; then
  echo "no Linux simulator at '$linux': build it first (scripts/test builds build/test)" >&2
  exit 1
fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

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
walk=$(keys_from 'wasdhjkl., >' 6000 11)
walk_debug=$(keys_from 'wasdhjkl., >123' 6000 12)
short=$(keys_from 'wasd.,>' 400 13)
short_debug=$(keys_from 'wasd.,>123' 200 14)

# Each case: the exit status the Linux simulator must give, then the
# arguments, in shell quoting. The status check keeps the table honest: two
# simulators that failed alike would otherwise match.
cases=(
  '0 --help'
  '0 --version'
  '0 generate --help'
  '2'
  '2 bogus'
  '2 play --seed'
  '2 play --seed 18446744073709551616'
  '2 play --seed 1 --keys wx'
  "2 play --seed 1 --keys $'w\\tq\\n'"
  # Non-ASCII arguments: quoted back byte for byte, escaped.
  "2 play --seed 1 --keys 'wé'"
  "2 play --seed 1 --keys 'w→☃'"
  "2 générer --seed 1"
  "2 play --seed '１２'"
  "2 generate --seed 1 --depth 1 --slots 'Épée'"
  '2 generate --seed 1 --depth 2147483648'
  '0 generate --seed 0 --depth 1'
  '0 generate --seed 18446744073709551615 --depth 4'
  "0 generate --seed 77 --depth 3 --slots 'Stopwatch (tick),Garlic'"
  '0 generate --seed 9 --depth 2000 --slots Shield,Scythe'
  '0 play --seed 18446744073709551615 --keys 123'
  '0 play --seed 4242 --keys "$walk"'
  '0 play --seed 4242 --debug --keys "$walk_debug"'
  '0 play --seed 31337 --each --keys "$short"'
  '0 play --seed 31337 --each --debug --keys "$short_debug"'
)

failures=0
for entry in "${cases[@]}"; do
  expected=${entry%% *}
  [ "$entry" = "$expected" ] && quoted_args='' || quoted_args=${entry#* }
  eval "args=($quoted_args)"
  name="cindervault-sim ${quoted_args:0:100}"

  linux_status=0
  "$linux" "${args[@]}" >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?
  windows_status=0
  "$wine" "$prefix" "$windows" "${args[@]}" >"$work/windows.out" 2>"$work/windows.err" </dev/null ||
    windows_status=$?

  problems=()
  [ "$linux_status" = "$expected" ] ||
    problems+=("the Linux simulator exits $linux_status, not $expected")
  [ "$windows_status" = "$linux_status" ] ||
    problems+=("exit status: Linux $linux_status, Windows $windows_status")
  cmp -s "$work/linux.out" "$work/windows.out" ||
    problems+=("standard output differs: $(cmp "$work/linux.out" "$work/windows.out" 2>&1 | head -1)")
  cmp -s "$work/linux.err" "$work/windows.err" ||
    problems+=("standard error differs: Linux '$(head -c 200 "$work/linux.err")', Windows '$(head -c 200 "$work/windows.err")'")
  if [ "$expected" = 0 ] && [ ! -s "$work/linux.out" ]; then
    problems+=("the Linux simulator printed nothing")
  fi

  if [ ${#problems[@]} -eq 0 ]; then
    echo "same: $name ($(wc -c <"$work/linux.out") bytes out, $(wc -c <"$work/linux.err") err, status $linux_status)"
  else
    failures=$((failures + 1))
    echo "DIFFERENT: $name"
    printf '  %s\n' "${problems[@]}"
  fi
done

echo "${#cases[@]} cases, $failures different"
[ "$failures" -eq 0 ]
