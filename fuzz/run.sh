#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build made with -DBUILD_FUZZING=ON, one after the other, each
# until it has run `runs` inputs or for `seconds`, whichever comes first, on a copy of its
# seed corpus (fuzz/corpus/<target>; the repository's corpus is never written) with the
# formats' dictionary. Prints per target the inputs run, libFuzzer's coverage (cov: edges,
# ft: features) and what it found. Fails when a target finds a crash, a sanitizer report, a
# broken check, a leak or a slow input; the input that did it stays in the work folder, whose
# path is printed.
# Usage: fuzz/run.sh <build folder> [seconds per target, default 30] [runs, default no limit]
# FUZZ_TARGETS="fuzz_a fuzz_b" runs only those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:?usage: fuzz/run.sh <build folder> [seconds] [runs]}" && pwd)
seconds=${2:-30}
runs=${3:--1}
source_dir=$PWD

work=$(mktemp -d /tmp/tempik-fuzz.XXXXXX)
# UBSan reports stop the target like a crash, so libFuzzer keeps the input.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"

printf '%-20s %8s %12s %6s %6s %7s  %s\n' target seconds inputs cov ft corpus found
status=0
for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $target "* ]]; then
        continue
    fi
    binary="$build/fuzz/$target"
    [ -x "$binary" ] || { echo "$target: not built in $build" >&2; status=1; continue; }
    mkdir -p "$work/$target/corpus" "$work/$target/found"
    cp "$corpus"* "$work/$target/corpus/"
    log="$work/$target/log"
    started=$SECONDS
    result=0
    (cd "$work/$target" &&
        "$binary" -max_total_time="$seconds" -runs="$runs" -timeout=25 -rss_limit_mb=2048 \
            -dict="$source_dir/fuzz/tempik.dict" -artifact_prefix=found/ \
            -print_final_stats=1 corpus >"$log" 2>&1) || result=$?
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
    kept=$(find "$work/$target/corpus" -type f | wc -l)
    found=$(find "$work/$target/found" -type f | wc -l)
    verdict="none"
    if [ "$result" != 0 ] || [ "$found" != 0 ]; then
        verdict="$found input(s) in $work/$target/found (exit $result)"
        status=1
    fi
    printf '%-20s %8d %12s %6s %6s %7s  %s\n' "$target" $((SECONDS - started)) \
        "${inputs:-?}" "${cov:-?}" "${ft:-?}" "$kept" "$verdict"
    if [ "$verdict" != none ]; then
        grep -E 'ERROR|fuzz check failed|runtime error|SUMMARY' "$log" | head -20 >&2 || true
    fi
done
if [ "$status" = 0 ]; then
    rm -rf "$work"
else
    echo "the inputs and the logs stay in $work" >&2
fi
exit "$status"
