#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a long run history costs a hidden start and the exit save. Not a test: it prints
# figures.
#
# Under Xvfb with openbox and trayer (the harness of the whole-program tests), Tempik starts
# hidden in the tray, as it does at every logon, once with an empty history and once with a
# history of LINES lines (default 100,000: ten years of a computer started many times a
# day), the two interleaved, RUNS times each (default 7; the first of each pair alternates).
# Each start gets a fresh copy of the program with the files a first run leaves. For each:
#   - exec to the tray icon docked in trayer (its window in the panel's tree, looked for
#     every millisecond by bench/tray_watch.py over its own X connection);
#   - RSS from /proc/PID/smaps_rollup SETTLE seconds (default 3) after the icon docked;
#   - the time of `tempik --quit` (another start of the same copy, which asks the running
#     one to end with its exit save, the run's line put on top of Historie.txt, and waits
#     until it has ended), as a logoff waits for it.
# Then the medians, what the long history adds to each (its median minus the empty
# history's) and the goals: at most 5 ms, 3 MB and 100 ms added.
#
# Usage: bench/long_history.sh [build folder]   (default: build beside this folder, the
#        Release build of scripts/run.sh --build-only; it needs tempik and modules/)
# Env:   RUNS (default 7), LINES (default 100000), SETTLE (default 3), KEEP_WHOLE=1 keeps
#        the work folder.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
runs=${RUNS:-7}
lines=${LINES:-100000}
settle=${SETTLE:-3}
tempik_bin=$build/tempik
[ -x "$tempik_bin" ] || { echo "no $tempik_bin: build it (scripts/run.sh --build-only)" >&2; exit 1; }

export TEMPIK_SOURCE_DIR=$src
# shellcheck source=../tests/whole/lib.sh
source "$src/tests/whole/lib.sh"
whole_init "$tempik_bin"
start_desktop trayer
start_logind_mock # a desktop has logind; Tempik holds a delay lock on sleep there

now_ns() { date +%s%N; }
load() { echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"; }

# A history as the program writes it, newest first, CR LF: runs of 5 to 20 minutes, about
# 27 a day, ending yesterday; each line's total is the sum of the runs up to it.
long_history=$W/Historie-long.txt
/usr/bin/python3 - "$lines" "$long_history" <<'PY'
import datetime, random, sys
count, path = int(sys.argv[1]), sys.argv[2]
random.seed(2026)
def duration(s):
    return "%03d : %02d : %02d : %02d" % (s // 86400, s // 3600 % 24, s // 60 % 60, s % 60)
def stamp(t):
    return t.strftime("%d.%m.%Y---%H:%M:%S")
end = datetime.datetime.combine(datetime.date.today(), datetime.time(0)) - datetime.timedelta(minutes=7)
runs = []
for _ in range(count):
    length = random.randint(300, 1200)
    start = end - datetime.timedelta(seconds=length)
    runs.append((start, end, length))
    end = start - datetime.timedelta(seconds=random.randint(60, 1800))
runs.reverse()  # oldest first, to sum the totals
total, out = 0, []
for start, stop, length in runs:
    total += length
    out.append("%s ||| %s ||| %s ||| %s\r\n" % (stamp(start), stamp(stop), duration(total), duration(length)))
out.reverse()
with open(path, "w", newline="") as f:
    f.writelines(out)
PY
top_total=$(head -n1 "$long_history" | awk -F' \\|\\|\\| ' '{print $3}')

# tempik_folder <dir> <empty|long>: a copy of the program with the files a first run leaves
# and the history.
tempik_folder() {
    local dir=$1 data=$1/Data total="000 : 00 : 00 : 00"
    mkdir -p "$data/Skiny"
    cp "$tempik_bin" "$dir/tempik"
    cp -r "$build/modules" "$dir/"
    cp "$src/Data/Skiny/Hodiny.bmp" "$data/Skiny/"
    cp "$src/Data/Alarm.mid" "$src/Data/Help.html" "$data/"
    : >"$data/Stopky.txt"
    if [ "$2" = long ]; then
        cp "$long_history" "$data/Historie.txt"
        total=$top_total
    else
        : >"$data/Historie.txt"
    fi
    printf '%s\r\n' "$data/Skiny/Hodiny.bmp" "$data/Alarm.mid" "$total" False >"$data/Tempik.dat"
}


declare -A VALUES # "<metric> <history>" -> the runs' values, space-separated
record() { VALUES["$1 $2"]+="$3 "; }

# measure <run> <empty|long>
measure() {
    local dir=$W/run$1-$2 pid t0 t1 rss lines_before lines_after
    mkdir -p "$dir"
    tempik_folder "$dir" "$2"
    lines_before=$(wc -l <"$dir/Data/Historie.txt")
    sync
    # The watcher finds the panel first, then looks for the icon from before the exec on.
    coproc WATCH { exec /usr/bin/python3 "$here/tray_watch.py" "Tempik 2.1"; }
    _PIDS+=("$WATCH_PID")
    local ready="" docked_at="" watch_out
    exec {watch_out}<&"${WATCH[0]}" # bash drops WATCH when the watcher ends
    read -r -t 20 ready <&"$watch_out" || true
    [ "$ready" = ready ] || die "the tray watcher did not start"
    t0=$(now_ns)
    "$dir/tempik" >"$dir/tempik.log" 2>&1 &
    pid=$!
    _PIDS+=("$pid")
    read -r -t 40 docked_at <&"$watch_out" || true
    exec {watch_out}<&-
    wait "$WATCH_PID" 2>/dev/null || true
    [ -n "$docked_at" ] || die "Tempik put no icon into the tray: $(tail -3 "$dir/tempik.log")"
    record tray "$2" "$(awk -v n=$((docked_at - t0)) 'BEGIN {printf "%.1f", n / 1e6}')"
    sleep "$settle"
    rss=$(awk '/^Rss:/ {printf "%.2f", $2 / 1024}' "/proc/$pid/smaps_rollup")
    record rss "$2" "$rss"
    t0=$(now_ns)
    "$dir/tempik" --quit >>"$dir/quit.log" 2>&1 || die "tempik --quit failed: $(tail -3 "$dir/quit.log")"
    t1=$(now_ns)
    record quit "$2" "$(awk -v n=$((t1 - t0)) 'BEGIN {printf "%.1f", n / 1e6}')"
    wait "$pid" 2>/dev/null || true
    # The exit save put exactly the run's line on top, the rest as it was.
    lines_after=$(wc -l <"$dir/Data/Historie.txt")
    [ "$lines_after" -eq $((lines_before + 1)) ] ||
        die "the history has $lines_after lines after the save, not $((lines_before + 1))"
    if [ "$2" = long ]; then
        tail -n +2 "$dir/Data/Historie.txt" | cmp -s - "$long_history" ||
            die "the exit save changed the older lines"
    fi
    rm -rf "$dir"
}

echo "a long history: $runs runs of each, empty vs. $lines lines ($(du -h "$long_history" | cut -f1)" \
    "of Historie.txt), interleaved (work folder $W)"
echo "machine at the start: $(load)"
for r in $(seq "$runs"); do
    if [ $((r % 2)) = 1 ]; then order="empty long"; else order="long empty"; fi
    for h in $order; do measure "$r" "$h"; done
    echo "run $r done"
done

median() { tr ' ' '\n' | { grep -v '^$' || true; } | sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
med() { echo "${VALUES["$1 $2"]:-}" | median; }

declare -A LABEL=([tray]="hidden start, exec to tray icon (ms)" [rss]="RSS after start (MB)"
    [quit]="tempik --quit, the exit save (ms)")
declare -A GOAL=([tray]=5 [rss]=3 [quit]=100)
declare -A UNIT=([tray]=ms [rss]=MB [quit]=ms)
echo
printf '%-40s %9s %9s %9s   %-9s %s\n' "median of $runs" empty "$lines" added goal ""
for k in tray rss quit; do
    e=$(med "$k" empty)
    l=$(med "$k" long)
    added=$(awk -v a="$l" -v b="$e" 'BEGIN {printf "%.1f", a - b}')
    verdict=$(awk -v v="$added" -v g="${GOAL[$k]}" 'BEGIN {print (v <= g) ? "met" : "MISSED"}')
    printf '%-40s %9s %9s %9s   %-9s %s\n' "${LABEL[$k]}" "$e" "$l" "$added" \
        "≤ ${GOAL[$k]} ${UNIT[$k]}" "$verdict"
done
echo
echo "runs (empty | $lines lines):"
for k in tray rss quit; do
    printf '  %-38s %s| %s\n' "${LABEL[$k]}" "${VALUES["$k empty"]}" "${VALUES["$k long"]}"
done
echo "machine at the end: $(load)"
