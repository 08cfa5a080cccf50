# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Who woke them: sourced by bench/idle_cost.sh (it needs W from tests/whole/lib.sh and have()).
#
# The /proc counters tell how often a program slept, not who woke it: on a StatusNotifier host
# a tip that changes each second brings the host's questions, and those are not the program's
# own timers. Where perf may record the scheduler's and the hrtimers' tracepoints system-wide
# (root), the StatusNotifier and the long XEmbed phases are recorded and each wake-up of a
# program's thread (sched_waking: sched_wakeup names the idle task as the waker of a thread
# woken on another core) is put down to its waker: an hrtimer that wakes a sleeper
# (hrtimer_wakeup: poll, nanosleep and futex time-outs; timerfd_tmrproc) expiring on that core
# just before it is the program's own timer; a waker in the same process is a hand-off
# between its threads; anyone else is another process, named.
WAKE_TIMERS="hrtimer_wakeup timerfd_tmrproc"
WAKERS_AWK=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wakers.awk
PERF_OK=""
PERF_WHY=""
TIMER_FILTER="" # the hrtimer expiries to record: only the waking ones, where the kernel can say

# perf_check: once, before the runs; installs linux-perf where it may (root, apt-get), as a
# bench needs it and CI does not.
perf_check() {
    if ! have perf && [ "$(id -u)" = 0 ] && have apt-get; then
        echo "installing linux-perf for the break-down of the wake-ups"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
            --no-install-recommends linux-perf >"$W/apt-perf.log" 2>&1 || true
    fi
    if ! have perf; then
        PERF_WHY="perf is not installed (Debian: linux-perf)"
        return
    fi
    if ! perf record -q -e sched:sched_waking -e timer:hrtimer_expire_entry -a \
        -o "$W/perf-check.data" -- true >"$W/perf-check.log" 2>&1; then
        PERF_WHY="perf cannot record the tracepoints sched:sched_waking and"
        PERF_WHY+=" timer:hrtimer_expire_entry (root is needed): $(grep -m1 . "$W/perf-check.log")"
        return
    fi
    PERF_OK=1
    # Kernels since 6.2 compare a function pointer with a symbol; elsewhere every expiry is
    # recorded (the scheduler's tick among them), which only makes the file larger.
    local f try=""
    for f in $WAKE_TIMERS; do try+="${try:+ || }function.function == $f"; done
    perf record -q -e timer:hrtimer_expire_entry --filter "$try" -a -o "$W/perf-check.data" \
        -- true >/dev/null 2>&1 && TIMER_FILTER=$try
    rm -f "$W"/perf-check.data*
}

# program_tids <name>:<pid>...: "<tid> <name> <pid>" for every thread of each.
program_tids() {
    local arg t
    for arg in "$@"; do
        for t in /proc/"${arg#*:}"/task/*; do
            [ -d "$t" ] && echo "${t##*/} ${arg%%:*} ${arg#*:}"
        done
    done
    return 0
}

# idle_recorded <file> <seconds> <all|mine> <name>:<pid>...: the phase's wait; with perf,
# recorded into <file>, and the programs' threads at both ends kept in <file>.tids (a thread
# born and ended inside the phase is missed). "mine" records only the wake-ups of the threads
# there at the start: a long phase on a busy machine would otherwise fill the disk.
idle_recorded() {
    local file=$1 secs=$2 which=$3
    shift 3
    if [ -z "$PERF_OK" ]; then
        sleep "$secs"
        return
    fi
    program_tids "$@" >"$file.tids"
    local wake_filter=() tid rest
    if [ "$which" = mine ]; then
        local ors=""
        while read -r tid rest; do ors+="${ors:+ || }pid == $tid"; done <"$file.tids"
        wake_filter=(--filter "$ors")
    fi
    local timer_filter=()
    [ -n "$TIMER_FILTER" ] && timer_filter=(--filter "$TIMER_FILTER")
    perf record -q -e sched:sched_waking "${wake_filter[@]}" -e timer:hrtimer_expire_entry \
        "${timer_filter[@]}" -a -o "$file" -- sleep "$secs" >"$file.log" 2>&1 ||
        echo "perf record failed: $(grep -m1 . "$file.log")" >&2
    program_tids "$@" >>"$file.tids"
}

# wakers <file> <seconds>: per program, "<name>|<by own timers>|<by other processes>|
# <hand-offs>|<total>|<the other processes, most first>" in wake-ups per second, and a line
# "lost|<events>" when perf lost some (wakers.awk). Run while the wakers still live: their
# names are read from /proc (a thread's own name, such as gdbus, says less than its process's).
wakers() {
    local file=$1 secs=$2
    [ -s "$file" ] || return 0
    perf script -i "$file" --show-lost-events -F comm,pid,tid,cpu,time,event,trace 2>/dev/null |
        awk -v tidfile="$file.tids" -v secs="$secs" -v fns="$WAKE_TIMERS" -f "$WAKERS_AWK"
}

declare -A WAKERS # "<phase> <program>" -> the wakers line of that program
WAKERS_LOST=""
# record_wakers <phase> <file> <seconds>
record_wakers() {
    local line
    while IFS= read -r line; do
        case $line in
        lost\|*) WAKERS_LOST+=" $1: ${line#lost|} events lost;" ;;
        *) WAKERS["$1 ${line%%|*}"]=$line ;;
        esac
    done < <(wakers "$2" "$3")
}
# waker_field <phase> <program> <2 timers|3 others|4 hand-offs|5 total|6 names>: "-" if none.
waker_field() {
    local line=${WAKERS["$1 $2"]:-}
    [ -n "$line" ] || { echo -; return; }
    cut -d'|' -f"$3" <<<"$line"
}

# waker_rows <title> <phase>: that phase's wake-ups per program by who woke them.
waker_rows() {
    local row p who names=""
    echo "$1:"
    for row in "2 by its own timers" "3 by other processes" "4 hand-offs between its own threads" \
        "5 total"; do
        printf '  %-42s' "${row#* }"
        for p in tempik reference ktimer xclock; do printf ' %9s' "$(waker_field "$2" "$p" "${row%% *}")"; done
        echo
    done
    for p in tempik reference ktimer xclock; do
        [ -n "${WAKERS["$2 $p"]:-}" ] || continue
        who=$(waker_field "$2" "$p" 6)
        names+="${names:+; }$p: ${who:-none}"
    done
    echo "  the other processes, most first: $names"
}
