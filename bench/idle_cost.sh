#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What Tempik costs the desktop while it idles, side by side with a minimal Qt 6 tray clock
# (bench/reference), under Xvfb with openbox and trayer. Not a test: it prints figures.
#
# Per run, for each program: time from exec to the first window mapped (first start: Tempik
# on a fresh data folder shows its first notice box; the reference shows its window), time
# from exec to the tray icon docked (second start, hidden), RSS and PSS five seconds after
# that start, CPU and voluntary context switches over IDLE_SECONDS hidden in the tray and
# then over IDLE_SECONDS shown (Tempik on the "Hodiny" tab); then Tempik alone over
# IDLE_SECONDS hidden again with its stopwatch running. The two idle at the same time, each
# measured from its own /proc entry. Then the medians, the ratios Tempik / reference,
# the cost of one clock tick (tick_bench), the goals and the machine's load. The CPU goals are
# judged by the threads' run time in nanoseconds (schedstat): utime + stime from
# /proc/PID/stat come in 10 ms steps, and at these figures one step more is a ratio of its own.
#
# Usage: bench/idle_cost.sh [build folder]      (default: build-bench beside this folder;
#        it needs the targets tempik, tempik_reference and tick_bench built)
# Env:   IDLE_SECONDS (default 60), RUNS (default 5), KEEP_WHOLE=1 keeps the work folder.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
build=$(cd "${1:-$src/build-bench}" && pwd)
idle=${IDLE_SECONDS:-60}
runs=${RUNS:-5}
tempik_bin=$build/tempik
ref_bin=$build/bench/tempik_reference
tick_bin=$build/bench/tick_bench
for b in "$tempik_bin" "$ref_bin" "$tick_bin"; do
    [ -x "$b" ] || { echo "no $b: build tempik, tempik_reference and tick_bench" >&2; exit 1; }
done

export TEMPIK_SOURCE_DIR=$src
# shellcheck source=../tests/whole/lib.sh
source "$src/tests/whole/lib.sh"
whole_init "$tempik_bin"
start_desktop
start_logind_mock # a desktop has logind; Tempik holds a delay lock on sleep there

REF_NAME="Tempik reference"
HZ=$(getconf CLK_TCK)
now_ns() { date +%s%N; }

# ---- the programs ---------------------------------------------------------------------

# tempik_folder <dir> <first|again>: a copy of the program with the shipped data; "again"
# adds the files a first run leaves, so the program starts hidden in the tray.
tempik_folder() {
    local dir=$1 data=$1/Data
    mkdir -p "$data/Skiny"
    cp "$tempik_bin" "$dir/tempik"
    cp -r "$build/modules" "$dir/"
    cp "$src/Data/Skiny/Hodiny.bmp" "$data/Skiny/"
    cp "$src/Data/Alarm.mid" "$src/Data/Help.html" "$data/"
    if [ "$2" = again ]; then
        : >"$data/Stopky.txt"
        : >"$data/Historie.txt"
        printf '%s\r\n' "$data/Skiny/Hodiny.bmp" "$data/Alarm.mid" "000 : 00 : 00 : 00" \
            False >"$data/Tempik.dat"
    fi
}

# launch <log> <command...>: starts it; sets PID and T0 (ns, just before the exec).
PID=""
T0=""
launch() {
    local log=$1
    shift
    T0=$(now_ns)
    "$@" >"$log" 2>&1 &
    PID=$!
    _PIDS+=("$PID")
}

stop_pid() {
    kill -TERM "$1" 2>/dev/null || true
    local i
    for i in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# poll <seconds> <command...>: every 10 ms until the command succeeds.
poll() {
    local end=$(($(now_ns) + $1 * 1000000000))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$(now_ns)" -ge $end ] && return 1
        sleep 0.01
    done
}
ms_since() { echo $((($(now_ns) - $1) / 1000000)); }

# big_window <pid>: a viewable window of the process wider than a tray icon.
big_window() {
    local w width
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        width=$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {print $2}')
        [ -n "$width" ] && [ "$width" -gt 64 ] && { echo "$w"; return 0; }
    done
    return 1
}
# docked <name>: the X window of that program's icon inside trayer.
docked() {
    local id
    id=$(xwininfo -name panel -tree 2>/dev/null | awk -v n="\"$1\"" 'index($0, n) {print $1; exit}')
    [ -n "$id" ] && echo "$id"
}

# ---- what /proc tells -----------------------------------------------------------------

cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; } # utime + stime
run_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}'; }
wakeups() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s + 0}'
}
memory_mb() { # "<rss MB> <pss MB>"
    awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {printf "%.1f %.1f\n", r / 1024, p / 1024}' \
        "/proc/$1/smaps_rollup"
}

declare -A VALUES # "<metric> <program>" -> the runs' values, space-separated
record() { VALUES["$1 $2"]+="$3 "; }

# sample <pid>: "<cpu ticks> <run ns> <wake-ups> <ns now>"
sample() { echo "$(cpu_ticks "$1") $(run_ns "$1") $(wakeups "$1") $(now_ns)"; }
# record_idle <phase> <program> <sample before> <sample after>
record_idle() {
    local a=($3) b=($4)
    local secs
    secs=$(awk -v a="${a[3]}" -v b="${b[3]}" 'BEGIN {print (b - a) / 1e9}')
    record "cpu_$1" "$2" "$(awk -v t=$((b[0] - a[0])) -v s="$secs" -v hz="$HZ" 'BEGIN {printf "%.3f", 100 * t / hz / s}')"
    record "cpuns_$1" "$2" "$(awk -v n=$((b[1] - a[1])) -v s="$secs" 'BEGIN {printf "%.3f", 100 * n / 1e9 / s}')"
    record "wake_$1" "$2" "$(awk -v w=$((b[2] - a[2])) -v s="$secs" 'BEGIN {printf "%.2f", w / s}')"
}

# ---- one run ----------------------------------------------------------------------------

one_run() {
    local r=$1 dir=$W/run$1 t_pid r_pid t_start r_start
    mkdir -p "$dir"

    # First start, shown: exec to the first window mapped.
    tempik_folder "$dir/first" first
    launch "$dir/first.log" "$dir/first/tempik"
    poll 20 big_window "$PID" || die "Tempik showed no window on its first run"
    record window tempik "$(ms_since "$T0")"
    stop_pid "$PID"
    launch "$dir/ref-first.log" "$ref_bin"
    poll 20 big_window "$PID" || die "the reference showed no window"
    record window reference "$(ms_since "$T0")"
    stop_pid "$PID"

    # Second start, hidden: exec to the tray icon docked.
    tempik_folder "$dir/again" again
    launch "$dir/again.log" "$dir/again/tempik"
    t_pid=$PID t_start=$T0
    poll 20 docked "Tempik 2.1" || die "Tempik put no icon into the tray"
    record tray tempik "$(ms_since "$t_start")"
    launch "$dir/ref-again.log" "$ref_bin" --hidden
    r_pid=$PID r_start=$T0
    poll 20 docked "$REF_NAME" || die "the reference put no icon into the tray"
    record tray reference "$(ms_since "$r_start")"

    # Memory five seconds after each start.
    sleep "$(awk -v t="$t_start" -v n="$(now_ns)" 'BEGIN {d = 5 - (n - t) / 1e9; print (d > 0 ? d : 0)}')"
    local m
    m=($(memory_mb "$t_pid"))
    record rss tempik "${m[0]}"
    record pss tempik "${m[1]}"
    sleep "$(awk -v t="$r_start" -v n="$(now_ns)" 'BEGIN {d = 5 - (n - t) / 1e9; print (d > 0 ? d : 0)}')"
    m=($(memory_mb "$r_pid"))
    record rss reference "${m[0]}"
    record pss reference "${m[1]}"

    # Hidden in the tray.
    local ta ra tb rb
    ta=$(sample "$t_pid") ra=$(sample "$r_pid")
    sleep "$idle"
    tb=$(sample "$t_pid") rb=$(sample "$r_pid")
    record_idle hidden tempik "$ta" "$tb"
    record_idle hidden reference "$ra" "$rb"

    # Shown: a click on each icon; Tempik opens on its first tab, "Hodiny".
    click_tray "$(docked "$REF_NAME")"
    poll 10 big_window "$r_pid" || die "the reference's window did not come up"
    click_tray "$(docked "Tempik 2.1")"
    poll 10 big_window "$t_pid" || die "Tempik's window did not come up"
    xdotool mousemove 10 10 # no tooltip stays open over an icon
    sleep 2
    [ "$r" = 1 ] && import -window root "$build/bench/idle-shown.png" 2>/dev/null || true
    ta=$(sample "$t_pid") ra=$(sample "$r_pid")
    sleep "$idle"
    tb=$(sample "$t_pid") rb=$(sample "$r_pid")
    record_idle shown tempik "$ta" "$tb"
    record_idle shown reference "$ra" "$rb"

    # Tempik alone: the stopwatch started on "Stopky", the window closed into the tray. The
    # stopwatch takes its time from the tick count, so hidden it must cost what hidden costs.
    local win
    win=$(big_window "$t_pid")
    click_in "$win" 17 28 # "Hodiny"; the tab bar takes the keys
    xdotool key Right     # "Stopky"
    sleep 0.3
    click_in "$win" 220 64 # "Start"
    sleep 0.3
    wmctrl -i -c "$win"
    poll 10 docked "Tempik 2.1" || die "Tempik did not hide into the tray"
    sleep 2
    ta=$(sample "$t_pid")
    sleep "$idle"
    tb=$(sample "$t_pid")
    record_idle stopwatch tempik "$ta" "$tb"

    stop_pid "$t_pid"
    stop_pid "$r_pid"
}

# ---- figures ------------------------------------------------------------------------------

median() { tr ' ' '\n' | { grep -v '^$' || true; } | sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
med() { echo "${VALUES["$1 $2"]:-}" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }

# load: "<nproc> cores, load average <1 min> <5 min> <15 min>"
load() { echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"; }
echo "Tempik vs. reference: $runs runs, $idle s idle per phase (work folder $W)"
echo "machine at the start: $(load)"
for r in $(seq "$runs"); do
    one_run "$r"
    echo "run $r done"
done

metrics=(window tray rss pss cpu_hidden cpuns_hidden wake_hidden cpu_shown cpuns_shown wake_shown
    cpuns_stopwatch wake_stopwatch)
declare -A LABEL=(
    [window]="exec to first window (ms)" [tray]="exec to tray icon (ms)"
    [rss]="RSS after 5 s (MB)" [pss]="PSS after 5 s (MB)"
    [cpu_hidden]="CPU hidden, stat 10 ms (% core)" [cpuns_hidden]="CPU hidden, schedstat (% core)"
    [wake_hidden]="wake-ups/s hidden" [cpu_shown]="CPU shown, stat 10 ms (% core)"
    [cpuns_shown]="CPU shown, schedstat (% core)" [wake_shown]="wake-ups/s shown"
    [cpuns_stopwatch]="CPU hidden, stopwatch on (% core)"
    [wake_stopwatch]="wake-ups/s hidden, stopwatch on")
declare -A MED
echo
printf '%-32s %12s %12s %8s   %s\n' "median of $runs" Tempik reference ratio "runs (Tempik | reference)"
for k in "${metrics[@]}"; do
    MED["$k tempik"]=$(med "$k" tempik)
    MED["$k reference"]=$(med "$k" reference)
    printf '%-32s %12s %12s %8s   %s| %s\n' "${LABEL[$k]}" "${MED["$k tempik"]}" \
        "${MED["$k reference"]}" "$(ratio "${MED["$k tempik"]}" "${MED["$k reference"]}")" \
        "${VALUES["$k tempik"]:-}" "${VALUES["$k reference"]:-}"
done

echo
echo "one clock tick (tick_bench, 1000 ticks per mode):"
ticks=$(QT_QPA_PLATFORM=offscreen "$tick_bin" 1000 all 2>/dev/null)
echo "$ticks"
tick_hidden=$(awk '/^hidden:/ {print $5}' <<<"$ticks")
tick_shown=$(awk '/^shown:/ {print $5}' <<<"$ticks")

# goal <text> <value> <limit>: met when value <= limit.
goal() {
    local verdict
    verdict=$(awk -v v="$2" -v l="$3" 'BEGIN {print (v <= l) ? "met" : "MISSED"}')
    printf '%-48s %10s <= %-10s %s\n' "$1" "$2" "$3" "$verdict"
}
m() { echo "${MED["$1 $2"]}"; }
times() { awk -v a="$1" -v f="$2" 'BEGIN {printf "%.3f", a * f}'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a + b}'; }
echo
echo "goals:"
goal "exec to tray icon (ms) <= 1.5 x reference" "$(m tray tempik)" "$(times "$(m tray reference)" 1.5)"
goal "exec to first window (ms) <= 1.5 x reference" "$(m window tempik)" \
    "$(times "$(m window reference)" 1.5)"
goal "RSS (MB) <= reference + 12" "$(m rss tempik)" "$(plus "$(m rss reference)" 12)"
goal "CPU hidden, schedstat (%) <= 1.5 x reference" "$(m cpuns_hidden tempik)" \
    "$(times "$(m cpuns_hidden reference)" 1.5)"
goal "wake-ups/s hidden <= 1.2" "$(m wake_hidden tempik)" 1.2
goal "wake-ups/s hidden <= 1.02 (the tick and the run's checkpoint)" "$(m wake_hidden tempik)" 1.02
goal "wake-ups/s hidden, stopwatch on <= 1.2" "$(m wake_stopwatch tempik)" 1.2
goal "CPU shown, schedstat (%) <= 2 x reference" "$(m cpuns_shown tempik)" \
    "$(times "$(m cpuns_shown reference)" 2)"
goal "one tick hidden (us) < 500" "$tick_hidden" 500
goal "one tick shown (us) < 500" "$tick_shown" 500
echo
echo "machine at the end: $(load)"
