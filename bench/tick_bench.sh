#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the clock-tick benchmark: the time of one tick, and where valgrind exists the
# instructions of one tick (callgrind's total of a run of N ticks minus that of a run of 0).
#
# Usage: bench/tick_bench.sh [build folder]        (default: build-bench beside this folder)
# Env:   TICKS (default 1000) ticks timed per mode; CALLGRIND_TICKS (default 50) under callgrind.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
bin=$build/bench/tick_bench
[ -x "$bin" ] || { echo "no $bin: build the target tick_bench first" >&2; exit 1; }
ticks=${TICKS:-1000}
cg_ticks=${CALLGRIND_TICKS:-50}
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== time of one tick ($ticks ticks per mode)"
"$bin" "$ticks" all 2>/dev/null # Qt's notes on what the offscreen platform cannot do

if ! command -v valgrind >/dev/null; then
    echo "== no valgrind: instructions not counted"
    exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# total_ir <ticks> <mode>: callgrind's instruction total of one run.
total_ir() {
    local out=$tmp/cg.$1.$2
    valgrind --tool=callgrind --callgrind-out-file="$out" "$bin" "$1" "$2" >/dev/null 2>"$tmp/log"
    awk '/^(summary|totals):/ {print $2; exit}' "$out"
}
echo "== instructions of one tick (callgrind, $cg_ticks ticks minus 0)"
for mode in hidden shown repaint; do
    with=$(total_ir "$cg_ticks" "$mode")
    without=$(total_ir 0 "$mode")
    echo "$mode: $(( (with - without) / cg_ticks )) instructions per tick"
done
