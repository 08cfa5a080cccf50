#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# How long `tempik --report` takes over a long history, beside `tempik --version` (the
# start of the program alone). A history of LINES run lines (default 100,000), newest
# first, ten years of several runs a day, goes into the Data/ folder of a copy of the
# program in a temporary folder; each command runs RUNS times (default 15) with no display
# and the median of the wall-clock times is printed beside the goal.
#
#   bench/report_bench.sh [build folder]      # LINES=100000 RUNS=15 KEEP=
set -euo pipefail
build=${1:-build-bench}
lines=${LINES:-100000}
runs=${RUNS:-15}
work=$(mktemp -d /tmp/tempik-report-bench.XXXXXX)
# KEEP=1 keeps the folder (named at the end) for a profile of the same history.
trap 'if [ -n "${KEEP:-}" ]; then echo "kept: $work"; else rm -rf "$work"; fi' EXIT
mkdir -p "$work/Data"
cp "$build/tempik" "$work/tempik"

# Newest first, ending yesterday: as many runs a day as it takes to fill ten years.
/usr/bin/python3 - "$lines" "$work/Data/Historie.txt" <<'PY'
import datetime, sys
count, path = int(sys.argv[1]), sys.argv[2]
days = 3650
per_day = max(1, -(-count // days))
span = (16 * 3600) // per_day
end_day = datetime.date.today() - datetime.timedelta(days=1)
def duration(seconds):
    days, rest = divmod(seconds, 86400)
    return "%03d : %02d : %02d : %02d" % (days, rest // 3600, rest % 3600 // 60, rest % 60)
out, total, n = [], 0, 0
day = end_day - datetime.timedelta(days=(count + per_day - 1) // per_day - 1)
rows = []
while n < count:
    for i in range(per_day):
        if n == count:
            break
        start = datetime.datetime.combine(day, datetime.time(6)) + datetime.timedelta(seconds=i * span)
        run = span * 3 // 4
        stop = start + datetime.timedelta(seconds=run)
        total += run
        rows.append("%s---%s ||| %s---%s ||| %s ||| %s" % (
            start.strftime("%d.%m.%Y"), start.strftime("%H:%M:%S"),
            stop.strftime("%d.%m.%Y"), stop.strftime("%H:%M:%S"), duration(total), duration(run)))
        n += 1
    day += datetime.timedelta(days=1)
with open(path, "w", newline="") as f:
    f.write("".join(r + "\r\n" for r in reversed(rows)))
PY

# times <command...>: the medians of RUNS runs, wall-clock and CPU (user + system)
# milliseconds, with no display and the C locale's Czech texts.
times() {
    /usr/bin/python3 - "$runs" "$@" <<'PY'
import os, resource, statistics, subprocess, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
env["LC_ALL"] = "C.UTF-8"
walls, cpus = [], []
for _ in range(runs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    walls.append((time.perf_counter() - start) * 1000)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpus.append((after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1000)
print("%.1f %.1f" % (statistics.median(walls), statistics.median(cpus)))
PY
}

printf 'history: %s lines (%s); load average %s\n' "$(wc -l <"$work/Data/Historie.txt")" \
    "$(du -h "$work/Data/Historie.txt" | cut -f1)" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-50s %10s %10s\n' "command (median of $runs)" "wall ms" "CPU ms"
read -r wall cpu < <(times "$work/tempik" --version)
printf '%-50s %10s %10s\n' "tempik --version" "$wall" "$cpu"
report=""
for args in "--report" "--report --format json" "--report --by month --format csv" \
    "--report --by run --format csv" "--report --from last-month --to last-month"; do
    # shellcheck disable=SC2086
    read -r wall cpu < <(times "$work/tempik" $args)
    printf '%-50s %10s %10s\n' "tempik $args" "$wall" "$cpu"
    report=${report:-$wall}
done
awk -v t="$report" -v n="$lines" 'BEGIN { printf "goal: tempik --report over %d lines, wall %s ms <= 200 ms: %s\n", n, t, (t <= 200 ? "met" : "MISSED") }'
