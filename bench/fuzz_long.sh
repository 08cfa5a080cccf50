#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The long fuzzing run: every fuzz target, one after the other, until it has run ten million
# inputs or for an hour, whichever comes first, on a copy of its seed corpus. Prints per
# target the seconds it ran, the inputs run, libFuzzer's coverage (cov: edges, ft: features)
# and what it found; fails when a target finds anything.
#
# Builds the targets into `build-fuzz` (clang; Debug with -O1, so asserts stay on); or give
# the folder of a build made with -DBUILD_FUZZING=ON, whose targets are taken as they are.
# Usage: bench/fuzz_long.sh [build folder] [seconds per target, 3600] [inputs, 10000000]
# FUZZ_TARGETS="fuzz_a fuzz_b" runs only those targets (fuzz/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
seconds=${2:-3600}
runs=${3:-10000000}

if [ -z "$build" ]; then
    build=build-fuzz
    scripts/setup.sh fuzz
    CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
        -DBUILD_TESTING=OFF -DBUILD_FUZZING=ON >/dev/null
    cmake --build "$build" --target fuzz_targets -j"$(nproc)"
fi

echo "goal: each target 10000000 inputs or 3600 s, whichever comes first, and no crash"
echo "this run: each target $runs inputs or $seconds s; $(date -u '+%Y-%m-%d %H:%M UTC')," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
fuzz/run.sh "$build" "$seconds" "$runs" || status=$?
echo "ended $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
