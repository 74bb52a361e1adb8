#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Runs one fuzzer from its seed corpus. libFuzzer adds what it finds to the
# first corpus folder only, so the source tree is never written: that is a
# working corpus in the output folder. A crashing input is kept there as
# crash-<hash> (or leak-, timeout-, oom-). The time limit of one input is
# wall-clock time, so it is generous: at nice 19 on a busy machine a
# fuzzer may wait seconds for a core, and only a hang should fail.
#
# As ctest runs it: a fresh working corpus each time (<output>/fresh), and
# the options given (a fixed number of executions from a fixed random seed),
# so that every run does the same work. With FUZZ_SECONDS set (scripts/fuzz):
# that long, from a random seed, keeping the working corpus (<output>/corpus)
# between runs.
#   run_fuzzer.sh <fuzzer> <seed corpus> <output folder> [libFuzzer options...]
set -eu
fuzzer=$1
seeds=$2
out=$3
shift 3
if [ -n "${FUZZ_SECONDS:-}" ]; then
  for option in "$@"; do
    shift
    case $option in
      -runs=* | -seed=*) ;;
      *) set -- "$@" "$option" ;;
    esac
  done
  set -- "$@" -max_total_time="$FUZZ_SECONDS"
  corpus=$out/corpus
else
  corpus=$out/fresh
  rm -rf "$corpus"
fi
mkdir -p "$corpus"
exec "$fuzzer" -artifact_prefix="$out/" -timeout=60 -print_final_stats=1 "$@" "$corpus" "$seeds"
