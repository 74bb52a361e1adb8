#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
# Runs one fuzzer from its seed corpus with a fresh working corpus, so that
# every run starts from the same inputs and the source tree is never
# written: libFuzzer adds what it finds to the first corpus folder only.
# A crashing input is kept in the output folder as crash-<hash>.
#   run_fuzzer.sh <fuzzer> <seed corpus> <output folder> [libFuzzer options...]
set -eu
fuzzer=$1
seeds=$2
out=$3
shift 3
rm -rf "$out/corpus"
mkdir -p "$out/corpus"
exec "$fuzzer" -artifact_prefix="$out/" -timeout=10 -print_final_stats=1 "$@" "$out/corpus" "$seeds"
