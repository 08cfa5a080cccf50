#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What Tempik costs the desktop while it idles, side by side with a minimal Qt 6 tray clock
# (bench/reference) and, where installed, ktimer (a KDE tray timer) and xclock (ticking each
# second), under Xvfb with openbox and trayer. Not a test: it prints figures.
#
# Per run, for each program: time from exec to the first window mapped (first start: Tempik
# on a fresh data folder shows its first notice box; the reference shows its window), time
# from exec to the tray icon docked (second start, hidden), RSS and PSS five seconds after
# that start, CPU and voluntary context switches over IDLE_SECONDS hidden in the tray and
# then over IDLE_SECONDS shown (Tempik on the "Hodiny" tab); then Tempik alone over
# IDLE_SECONDS hidden again with its stopwatch running. ktimer (hidden in the tray, then its
# window shown) and xclock (iconified, then shown) idle beside them. All idle at the same
# time, each measured from its own /proc entry. Then the medians, the ratios Tempik / reference,
# the cost of one clock tick (tick_bench), the goals and the machine's load. The CPU goals are
# judged by the threads' run time in nanoseconds (schedstat): utime + stime from
# /proc/PID/stat come in 10 ms steps, and at these figures one step more is a ratio of its own.
#
# After the runs: all four hidden in trayer (XEmbed) over LONG_SECONDS; then Tempik shown on
# "Hodiny" over LATE_SECONDS, with TEMPIK_TICK_LOG set, for how late each new second shows
# (the tick's own stamps: the wall clock's milliseconds once it has drawn) and whether a second
# was held or skipped; then trayer gives way to xfce4-panel, a StatusNotifier host, where in
# each of SNI_ROUNDS rounds the desktop idles alone over SNI_SECONDS, then a fresh Tempik,
# the reference and ktimer, one after the other, each alone hidden there over SNI_SECONDS:
# its own CPU and wake-ups, and what the desktop (X server, window manager, xfce4-panel, the
# dbus-daemons and what they started) did beyond what it did alone. The goals judge the sum.
# ktimer is installed with apt-get where it is missing and the script may (root).
#
# Where perf may record the kernel's tracepoints (root; the script installs linux-perf where
# it can), the long XEmbed phase and the StatusNotifier phase are recorded as well and each
# wake-up is put down to who woke it: the program's own timers, other processes (named), or a
# hand-off between its own threads (bench/wakers.sh); on the StatusNotifier host Tempik's
# while in the first round.
#
# Usage: bench/idle_cost.sh [build folder]      (default: build-bench beside this folder;
#        it needs the targets tempik, tempik_reference and tick_bench built)
# Env:   IDLE_SECONDS (default 60), RUNS (default 5), LONG_SECONDS (default 600),
#        LATE_SECONDS (default 60), SNI_SECONDS (default 60), SNI_ROUNDS (default 2),
#        KEEP_WHOLE=1 keeps the work folder.
# shellcheck source-path=SCRIPTDIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
build=$(cd "${1:-$src/build-bench}" && pwd)
idle=${IDLE_SECONDS:-60}
runs=${RUNS:-5}
long_idle=${LONG_SECONDS:-600}
late_idle=${LATE_SECONDS:-60}
sni_idle=${SNI_SECONDS:-60}
sni_rounds=${SNI_ROUNDS:-2}
tempik_bin=$build/tempik
ref_bin=$build/bench/tempik_reference
tick_bin=$build/bench/tick_bench
for b in "$tempik_bin" "$ref_bin" "$tick_bin"; do
    [ -x "$b" ] || { echo "no $b: build tempik, tempik_reference and tick_bench" >&2; exit 1; }
done

export TEMPIK_SOURCE_DIR=$src
# shellcheck source=../tests/whole/lib.sh
source "$src/tests/whole/lib.sh"
# shellcheck source=wakers.sh
source "$here/wakers.sh"
whole_init "$tempik_bin"
start_desktop trayer
trayer_pid=${_PIDS[-1]}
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
    local _
    for _ in $(seq 50); do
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

# The other programs, where installed: ktimer hidden in the tray (its settings window closed
# into it), xclock ticking each second. KTIMER_PID / XCLOCK_PID stay empty without them.
KTIMER_PID=""
XCLOCK_PID=""
XCLOCK_WIN=""
have() { command -v "$1" >/dev/null 2>&1; }
# ktimer_window: its settings window, the one wider than a tray icon.
ktimer_window() { big_window "$KTIMER_PID"; }
start_ktimer_hidden() {
    KTIMER_PID=""
    have ktimer || return 0
    launch "$1/ktimer.log" ktimer
    KTIMER_PID=$PID
    poll 20 ktimer_window || die "ktimer showed no window"
    wmctrl -i -c "$(ktimer_window)"
    poll 10 docked KTimer || die "ktimer is not in the tray"
}
xclock_window() { xdotool search --onlyvisible --class xclock 2>/dev/null | head -1; }
start_xclock_iconified() {
    XCLOCK_PID=""
    have xclock || return 0
    launch "$1/xclock.log" xclock -digital -update 1
    XCLOCK_PID=$PID
    poll 10 xclock_window || die "xclock showed no window"
    XCLOCK_WIN=$(xclock_window)
    xdotool windowminimize "$XCLOCK_WIN"
}
# others_sample: "<ktimer sample>|<xclock sample>" (empty parts for the missing ones).
others_sample() {
    local k="" x=""
    [ -n "$KTIMER_PID" ] && k=$(sample "$KTIMER_PID")
    [ -n "$XCLOCK_PID" ] && x=$(sample "$XCLOCK_PID")
    echo "$k|$x"
}
# record_others <phase> <samples before> <samples after>
record_others() {
    [ -n "$KTIMER_PID" ] && record_idle "$1" ktimer "${2%%|*}" "${3%%|*}"
    [ -n "$XCLOCK_PID" ] && record_idle "$1" xclock "${2#*|}" "${3#*|}"
    return 0
}
stop_others() {
    [ -n "$KTIMER_PID" ] && stop_pid "$KTIMER_PID"
    [ -n "$XCLOCK_PID" ] && stop_pid "$XCLOCK_PID"
    KTIMER_PID="" XCLOCK_PID=""
}

# ---- what /proc tells -----------------------------------------------------------------

cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; } # utime + stime
# Per thread, "tid:value,tid:value,..." (a thread's counts go with it when it ends, so the
# sums of two samples are compared thread by thread: see thread_delta).
per_thread() { # <pid> <file in task/TID> <awk program printing the value>
    local t
    for t in /proc/"$1"/task/*; do
        printf '%s:%s,' "${t##*/}" "$(awk "$3" "$t/$2" 2>/dev/null)"
    done
}
# shellcheck disable=SC2016 # the awk programs' fields, not the shell's
run_ns() { per_thread "$1" schedstat '{print $1}'; }
# shellcheck disable=SC2016
wakeups() { per_thread "$1" status '/^voluntary_ctxt_switches/ {print $2}'; }
# thread_delta <before> <after>: what the threads of the second sample added since the first
# (from 0 for a thread started in between). A thread that ended in between drops out.
thread_delta() {
    awk -v a="$1" -v b="$2" 'BEGIN {
        n = split(a, xs, ","); for (i = 1; i <= n; i++) if (split(xs[i], kv, ":") == 2) old[kv[1]] = kv[2]
        n = split(b, ys, ","); for (i = 1; i <= n; i++) if (split(ys[i], kv, ":") == 2) s += kv[2] - old[kv[1]]
        printf "%.0f\n", s }'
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
    local a b
    read -ra a <<<"$3"
    read -ra b <<<"$4"
    local secs
    secs=$(awk -v a="${a[3]}" -v b="${b[3]}" 'BEGIN {print (b - a) / 1e9}')
    record "cpu_$1" "$2" "$(awk -v t=$((b[0] - a[0])) -v s="$secs" -v hz="$HZ" 'BEGIN {printf "%.3f", 100 * t / hz / s}')"
    record "cpuns_$1" "$2" "$(awk -v n="$(thread_delta "${a[1]}" "${b[1]}")" -v s="$secs" 'BEGIN {printf "%.3f", 100 * n / 1e9 / s}')"
    record "wake_$1" "$2" "$(awk -v w="$(thread_delta "${a[2]}" "${b[2]}")" -v s="$secs" 'BEGIN {printf "%.2f", w / s}')"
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
    read -ra m <<<"$(memory_mb "$t_pid")"
    record rss tempik "${m[0]}"
    record pss tempik "${m[1]}"
    sleep "$(awk -v t="$r_start" -v n="$(now_ns)" 'BEGIN {d = 5 - (n - t) / 1e9; print (d > 0 ? d : 0)}')"
    read -ra m <<<"$(memory_mb "$r_pid")"
    record rss reference "${m[0]}"
    record pss reference "${m[1]}"

    # Hidden in the tray, ktimer beside them, xclock iconified.
    start_ktimer_hidden "$dir"
    start_xclock_iconified "$dir"
    sleep 2
    local ta ra tb rb oa ob
    ta=$(sample "$t_pid") ra=$(sample "$r_pid") oa=$(others_sample)
    sleep "$idle"
    tb=$(sample "$t_pid") rb=$(sample "$r_pid") ob=$(others_sample)
    record_idle hidden tempik "$ta" "$tb"
    record_idle hidden reference "$ra" "$rb"
    record_others hidden "$oa" "$ob"

    # Shown: a click on each icon; Tempik opens on its first tab, "Hodiny".
    click_tray "$(docked "$REF_NAME")"
    poll 10 big_window "$r_pid" || die "the reference's window did not come up"
    click_tray "$(docked "Tempik 2.1")"
    poll 10 big_window "$t_pid" || die "Tempik's window did not come up"
    if [ -n "$KTIMER_PID" ]; then
        click_tray "$(docked KTimer)"
        poll 10 ktimer_window || die "ktimer's window did not come up"
    fi
    [ -n "$XCLOCK_PID" ] && wmctrl -i -a "$XCLOCK_WIN"
    xdotool mousemove 10 10 # no tooltip stays open over an icon
    sleep 2
    if [ "$r" = 1 ]; then import -window root "$build/bench/idle-shown.png" 2>/dev/null || true; fi
    ta=$(sample "$t_pid") ra=$(sample "$r_pid") oa=$(others_sample)
    sleep "$idle"
    tb=$(sample "$t_pid") rb=$(sample "$r_pid") ob=$(others_sample)
    record_idle shown tempik "$ta" "$tb"
    record_idle shown reference "$ra" "$rb"
    record_others shown "$oa" "$ob"
    stop_others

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

# ---- after the runs: a long hidden while, how late the seconds show, a StatusNotifier host --

# lateness <tick log> <from ns> <to ns>: over the ticks logged in that while, "<count>
# <median ms> <95th percentile ms> <max ms> <held> <skipped>": how long after its second began each second was
# shown, and how many seconds were shown twice or left out.
lateness() {
    local seconds late n
    seconds=$(awk -v from="$2" -v to="$3" '$1 * 1e6 >= from && $1 * 1e6 <= to' "$1")
    n=$(grep -c . <<<"$seconds" || true)
    [ "$n" -gt 0 ] || { echo "0 - - - 0 0"; return; }
    late=$(awk '{print $1 - $2 * 1000}' <<<"$seconds" | sort -n)
    echo "$n $(sed -n "$(((n + 1) / 2))p" <<<"$late") $(sed -n "$(((n * 95 + 99) / 100))p" <<<"$late")" \
        "$(tail -n1 <<<"$late")" \
        "$(awk 'NR > 1 && $2 == last {h++} NR > 1 && $2 > last + 1 {s += $2 - last - 1}
                {last = $2} END {print h + 0, s + 0}' <<<"$seconds")"
}
ticks_between() { awk -v from="$2" -v to="$3" '$1 * 1e6 >= from && $1 * 1e6 <= to' "$1" | wc -l; }

LATE="" LONG_TICKS=""
after_runs() {
    local dir=$W/long t_pid r_pid ta ra oa tb rb ob from
    mkdir -p "$dir"
    tempik_folder "$dir/tempik" again
    TEMPIK_TICK_LOG=$dir/ticks.log launch "$dir/tempik.log" "$dir/tempik/tempik"
    t_pid=$PID
    poll 20 docked "Tempik 2.1" || die "Tempik put no icon into the tray"
    launch "$dir/ref.log" "$ref_bin" --hidden
    r_pid=$PID
    poll 20 docked "$REF_NAME" || die "the reference put no icon into the tray"
    start_ktimer_hidden "$dir"
    start_xclock_iconified "$dir"
    xdotool mousemove 10 10
    sleep 2
    from=$(now_ns)
    ta=$(sample "$t_pid") ra=$(sample "$r_pid") oa=$(others_sample)
    idle_recorded "$dir/long-wakers.data" "$long_idle" mine "tempik:$t_pid" "reference:$r_pid" \
        ${KTIMER_PID:+"ktimer:$KTIMER_PID"} ${XCLOCK_PID:+"xclock:$XCLOCK_PID"}
    tb=$(sample "$t_pid") rb=$(sample "$r_pid") ob=$(others_sample)
    LONG_TICKS=$(ticks_between "$dir/ticks.log" "$from" "$(now_ns)")
    record_wakers long "$dir/long-wakers.data" "$long_idle"
    record_idle long tempik "$ta" "$tb"
    record_idle long reference "$ra" "$rb"
    record_others long "$oa" "$ob"
    stop_others
    stop_pid "$r_pid"

    # Shown on "Hodiny": the first tick is the showing's own, at any phase; the seconds after
    # it are the clock's.
    click_tray "$(docked "Tempik 2.1")"
    poll 10 big_window "$t_pid" || die "Tempik's window did not come up"
    xdotool mousemove 10 10
    sleep 2
    from=$(now_ns)
    sleep "$late_idle"
    LATE=$(lateness "$dir/ticks.log" "$from" "$(now_ns)")
    stop_pid "$t_pid"

    # A StatusNotifier host in trayer's place: each program alone on it, one after the
    # other, and the desktop alone before each of them (see sni_round).
    kill "$trayer_pid" 2>/dev/null || true
    start_xfce_panel
    local round
    for round in $(seq "$sni_rounds"); do sni_round "$dir/sni$round" "$round"; done
}

# ---- the whole desktop on a StatusNotifier host --------------------------------------------

# desktop_pids: the desktop's processes, started by this script or on their behalf: the X
# server, the window manager, xfce4-panel and its plugins, the session's and the system's
# dbus-daemons and what the bus started (xfconfd, the accessibility bus). Each is a child of
# this script or of one of them; the programs measured are left out.
desktop_pids() {
    ps -e -o pid=,ppid=,comm= | awk -v root=$$ -v skip=" $* " '
        {parent[$1] = $2; name[$1] = $3}
        END {
            for (p in parent) {
                q = p
                while (q in parent && q != root && !index(skip, " " q " ")) q = parent[q]
                if (q == root && name[p] ~ /^(Xvfb|openbox|xfce4-panel|wrapper-.*|panel-.*|dbus-daemon|xfconfd|at-spi.*)$/)
                    print p
            }
        }'
}
# desktop_sample <pids...>: "<run ns> <wake-ups> <ns now>" summed over the processes, thread
# by thread as sample does ("pid.tid" keys, so two processes' threads never meet).
desktop_sample() {
    local p t ns="" wk=""
    for p in "$@"; do
        for t in /proc/"$p"/task/*; do
            [ -r "$t/schedstat" ] || continue
            ns+="$p.${t##*/}:$(awk '{print $1}' "$t/schedstat" 2>/dev/null),"
            wk+="$p.${t##*/}:$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status" 2>/dev/null),"
        done
    done
    echo "$ns $wk $(now_ns)"
}
# record_desktop <program|alone> <sample before> <sample after>
record_desktop() {
    local a b secs
    read -ra a <<<"$2"
    read -ra b <<<"$3"
    secs=$(awk -v a="${a[2]}" -v b="${b[2]}" 'BEGIN {print (b - a) / 1e9}')
    record desk_cpu "$1" "$(awk -v n="$(thread_delta "${a[0]}" "${b[0]}")" -v s="$secs" 'BEGIN {printf "%.4f", 100 * n / 1e9 / s}')"
    record desk_wake "$1" "$(awk -v w="$(thread_delta "${a[1]}" "${b[1]}")" -v s="$secs" 'BEGIN {printf "%.3f", w / s}')"
}

# sni_round <dir> <round>: the desktop alone over SNI_SECONDS, then each program started
# hidden on the host, given 5 s to settle, and measured over SNI_SECONDS with the desktop
# around it, then ended. Tempik's while is recorded with perf where it may.
SNI_TIP=""
sni_round() {
    local dir=$1 pids a b da db p
    mkdir -p "$dir"
    tempik_folder "$dir/tempik" again
    sleep 5
    read -ra pids <<<"$(desktop_pids | tr '\n' ' ')"
    da=$(desktop_sample "${pids[@]}")
    sleep "$sni_idle"
    db=$(desktop_sample "${pids[@]}")
    record_desktop alone "$da" "$db"
    for p in tempik reference ktimer; do
        case $p in
        tempik) TEMPIK_TICK_LOG=$dir/ticks.log launch "$dir/tempik.log" "$dir/tempik/tempik" ;;
        reference) launch "$dir/ref.log" "$ref_bin" --hidden ;;
        ktimer)
            have ktimer || continue
            launch "$dir/ktimer.log" ktimer
            KTIMER_PID=$PID
            poll 20 ktimer_window || die "ktimer showed no window"
            wmctrl -i -c "$(ktimer_window)"
            ;;
        esac
        local pid=$PID
        sleep 5
        read -ra pids <<<"$(desktop_pids "$pid" | tr '\n' ' ')"
        a=$(sample "$pid") da=$(desktop_sample "${pids[@]}")
        local from
        from=$(now_ns)
        if [ "$p" = tempik ] && [ "$2" = 1 ]; then
            idle_recorded "$dir/wakers.data" "$sni_idle" all "tempik:$pid"
        else
            sleep "$sni_idle"
        fi
        b=$(sample "$pid") db=$(desktop_sample "${pids[@]}")
        record_idle sni "$p" "$a" "$b"
        record_desktop "$p" "$da" "$db"
        if [ "$p" = tempik ]; then
            [ "$2" = 1 ] && record_wakers sni "$dir/wakers.data" "$sni_idle"
            record sni_ticks tempik "$(ticks_between "$dir/ticks.log" "$from" "$(now_ns)")"
            SNI_TIP="$(SNI_PID=$pid /usr/bin/python3 "$src/tests/whole/sni.py" tooltip 2>&1 || true)"
            SNI_TIP+=" (read at $(ps -o etimes= -p "$pid" | tr -d ' ') s of its run)"
        fi
        stop_pid "$pid"
        KTIMER_PID=""
        sleep 2
    done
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
if ! have ktimer && [ "$(id -u)" = 0 ] && have apt-get; then
    echo "installing ktimer, the KDE tray timer the figures are set beside"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
        --no-install-recommends ktimer >"$W/apt-ktimer.log" 2>&1 || true
fi
perf_check
if [ -n "$PERF_OK" ]; then
    echo "who woke them: recorded with perf in the long XEmbed and the StatusNotifier phases"
else
    echo "who woke them: not recorded: $PERF_WHY"
fi
for r in $(seq "$runs"); do
    one_run "$r"
    echo "run $r done"
done
after_runs
echo "long, shown and StatusNotifier phases done"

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
printf '%-32s %12s %12s %8s %9s %9s   %s\n' "median of $runs" Tempik reference ratio ktimer \
    xclock "runs (Tempik | reference)"
for k in "${metrics[@]}"; do
    for p in tempik reference ktimer xclock; do MED["$k $p"]=$(med "$k" "$p"); done
    printf '%-32s %12s %12s %8s %9s %9s   %s| %s\n' "${LABEL[$k]}" "${MED["$k tempik"]}" \
        "${MED["$k reference"]}" "$(ratio "${MED["$k tempik"]}" "${MED["$k reference"]}")" \
        "${MED["$k ktimer"]}" "${MED["$k xclock"]}" \
        "${VALUES["$k tempik"]:-}" "${VALUES["$k reference"]:-}"
done

echo
printf '%-44s %9s %9s %9s %9s\n' "one run of each" Tempik reference ktimer xclock
for k in cpuns_long wake_long; do
    for p in tempik reference ktimer xclock; do MED["$k $p"]=$(med "$k" "$p"); done
done
printf '%-44s %9s %9s %9s %9s\n' "hidden, XEmbed, $long_idle s: CPU (schedstat %)" \
    "${MED["cpuns_long tempik"]}" "${MED["cpuns_long reference"]}" "${MED["cpuns_long ktimer"]}" \
    "${MED["cpuns_long xclock"]}"
printf '%-44s %9s %9s %9s %9s\n' "hidden, XEmbed, $long_idle s: wake-ups/s" \
    "${MED["wake_long tempik"]}" "${MED["wake_long reference"]}" "${MED["wake_long ktimer"]}" \
    "${MED["wake_long xclock"]}"
echo "Tempik's ticks while hidden in XEmbed over $long_idle s: $LONG_TICKS"

echo
if [ -n "$PERF_OK" ]; then
    printf '%-44s %9s %9s %9s %9s\n' "who woke them (perf), wake-ups/s" Tempik reference ktimer xclock
    waker_rows "hidden, XEmbed, $long_idle s (the threads there at its start)" long
    waker_rows "hidden, StatusNotifier, $sni_idle s (round 1, Tempik alone)" sni
    [ -z "$WAKERS_LOST" ] || echo "perf lost events, the figures above are short:$WAKERS_LOST"
else
    echo "who woke them: not recorded: $PERF_WHY"
fi
read -r late_n late_med late_p95 late_max late_held late_skipped <<<"$LATE"
echo "a new second shown on \"Hodiny\" after the wall clock's second began, over $late_idle s:" \
    "$late_n ticks, median $late_med ms, 95 % within $late_p95 ms, max $late_max ms," \
    "$late_held held, $late_skipped skipped"

# The StatusNotifier host, round by round: what each program adds to the desktop is the
# desktop's figure beside it minus the desktop's alone just before it, in the same round.
# added <metric> <program>: the rounds' values of it, space-separated.
added() {
    awk -v p="${VALUES["desk_$1 $2"]:-}" -v a="${VALUES["desk_$1 alone"]:-}" 'BEGIN {
        n = split(p, ps, " "); split(a, as, " ")
        for (i = 1; i <= n; i++) printf "%.4f ", ps[i] - as[i] }'
}
# sum_rounds <list> <list>: the two lists added round by round.
sum_rounds() {
    awk -v x="$1" -v y="$2" 'BEGIN {n = split(x, xs, " "); split(y, ys, " ")
        for (i = 1; i <= n; i++) printf "%.4f ", xs[i] + ys[i] }'
}
for p in tempik reference ktimer; do
    VALUES["addcpu_sni $p"]=$(added cpu "$p")
    VALUES["addwake_sni $p"]=$(added wake "$p")
    VALUES["totcpu_sni $p"]=$(sum_rounds "${VALUES["cpuns_sni $p"]:-}" "${VALUES["addcpu_sni $p"]}")
    VALUES["totwake_sni $p"]=$(sum_rounds "${VALUES["wake_sni $p"]:-}" "${VALUES["addwake_sni $p"]}")
    for k in cpuns_sni wake_sni addcpu_sni addwake_sni totcpu_sni totwake_sni; do
        MED["$k $p"]=$(med "$k" "$p")
    done
done
for k in cpu wake; do MED["desk_$k alone"]=$(med "desk_$k" alone); done
echo
echo "hidden on xfce4-panel's StatusNotifier tray, each alone, $sni_idle s, median of $sni_rounds" \
    "rounds; the desktop (X server, openbox, xfce4-panel, the dbus-daemons and what they" \
    "started) alone: ${MED["desk_cpu alone"]} % CPU, ${MED["desk_wake alone"]} wake-ups/s"
printf '%-36s %9s %9s %9s   %s\n' "" Tempik reference ktimer "rounds (Tempik | ktimer)"
declare -A SNI_LABEL=([cpuns_sni]="own CPU (schedstat %)" [wake_sni]="own wake-ups/s"
    [addcpu_sni]="added to the desktop, CPU (%)" [addwake_sni]="added to the desktop, wake-ups/s"
    [totcpu_sni]="total CPU (%)" [totwake_sni]="total wake-ups/s")
for k in cpuns_sni wake_sni addcpu_sni addwake_sni totcpu_sni totwake_sni; do
    printf '%-36s %9s %9s %9s   %s| %s\n' "${SNI_LABEL[$k]}" "${MED["$k tempik"]}" \
        "${MED["$k reference"]}" "${MED["$k ktimer"]}" "${VALUES["$k tempik"]:-}" \
        "${VALUES["$k ktimer"]:-}"
done
echo "Tempik's ticks there per $sni_idle s: ${VALUES["sni_ticks tempik"]:-}; its tip, read from" \
    "the item as the host reads it: $SNI_TIP"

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
goal "exec to tray icon (ms) <= 1.2 x reference" "$(m tray tempik)" "$(times "$(m tray reference)" 1.2)"
goal "exec to first window (ms) <= 1.5 x reference" "$(m window tempik)" \
    "$(times "$(m window reference)" 1.5)"
goal "RSS (MB) <= reference + 12" "$(m rss tempik)" "$(plus "$(m rss reference)" 12)"
goal "CPU hidden, schedstat (%) <= 1.5 x reference" "$(m cpuns_hidden tempik)" \
    "$(times "$(m cpuns_hidden reference)" 1.5)"
if [ -n "$(m cpuns_long ktimer)" ] && [ "$(m cpuns_long ktimer)" != - ]; then
    goal "CPU hidden $long_idle s, schedstat (%) <= ktimer's" "$(m cpuns_long tempik)" \
        "$(m cpuns_long ktimer)"
fi
goal "wake-ups/s hidden in XEmbed over $long_idle s <= 0.05" "$(m wake_long tempik)" 0.05
# On the StatusNotifier host: the program and what it makes the desktop do, together.
if [ -n "$(m totcpu_sni ktimer)" ] && [ "$(m totcpu_sni ktimer)" != - ]; then
    goal "StatusNotifier: total CPU (own + added to desktop, %) <= 2 x ktimer's" \
        "$(m totcpu_sni tempik)" "$(times "$(m totcpu_sni ktimer)" 2)"
else
    printf '%-48s %10s    %s\n' "StatusNotifier: total CPU <= 2 x ktimer's" "$(m totcpu_sni tempik)" \
        "not judged: ktimer is not installed (Debian ktimer)"
fi
goal "StatusNotifier: wake-ups/s total (own + added to desktop) <= 0.5" "$(m totwake_sni tempik)" 0.5
if [ -n "${WAKERS["sni tempik"]:-}" ]; then
    echo "    beside it, not judged: its own timers $(waker_field sni tempik 2)/s (perf)"
fi
goal "a new second shown late (ms, max) <= 20" "$late_max" 20
goal "seconds held or skipped <= 0" "$((late_held + late_skipped))" 0
goal "wake-ups/s hidden, stopwatch on <= 1.2" "$(m wake_stopwatch tempik)" 1.2
goal "CPU shown, schedstat (%) <= 2 x reference" "$(m cpuns_shown tempik)" \
    "$(times "$(m cpuns_shown reference)" 2)"
goal "one tick hidden (us) < 500" "$tick_hidden" 500
goal "one tick shown (us) < 500" "$tick_shown" 500
echo
echo "machine at the end: $(load)"
