#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests and the fuzz targets on one clang build with AddressSanitizer and UBSan
# (-DTEMPIK_SANITIZE=ON -DBUILD_FUZZING=ON). The tests fail on any report of the sanitizers,
# also one from a program a whole-program test started and whose exit status nobody reads:
# every report goes to a file of its own, and any such file fails the run. They are the tests
# not labelled "whole" and the whole-program tests labelled "sanitize". The fuzz targets run
# for FUZZ_SECONDS each (30) on a copy of their seed corpus (fuzz/run.sh).
# Usage: .ci/sanitize.sh build|test|fuzz     (folder: build-sanitize, or TEMPIK_SANITIZE_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TEMPIK_SANITIZE_DIR:-build-sanitize}

case "${1:-}" in
build)
    scripts/setup.sh fuzz
    CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
        -DTEMPIK_SANITIZE=ON -DBUILD_FUZZING=ON >/dev/null
    cmake --build "$build" -j"$(nproc)"
    ;;
test)
    reports=$(mktemp -d /tmp/tempik-sanitize.XXXXXX)
    trap 'rm -rf "$reports"' EXIT
    export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
    export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
    status=0
    # The unit and window tests, then only the whole-program tests labelled "sanitize": the
    # others add little under the sanitizers to what these run, and would make the stage long.
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300 -LE whole ||
        status=$?
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300 -L sanitize ||
        status=$?
    for report in "$reports"/*; do
        [ -e "$report" ] || continue
        echo "=== sanitizer report $(basename "$report")"
        cat "$report"
        status=1
    done
    exit "$status"
    ;;
fuzz)
    fuzz/run.sh "$build" "${FUZZ_SECONDS:-30}"
    ;;
*)
    echo "usage: .ci/sanitize.sh build|test|fuzz" >&2
    exit 2
    ;;
esac
