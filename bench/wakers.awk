# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Who woke the programs, from `perf script -F comm,pid,tid,cpu,time,event,trace
# --show-lost-events` of sched:sched_waking and timer:hrtimer_expire_entry (bench/wakers.sh).
# -v tidfile: lines "<tid> <program> <pid>"; -v secs: the recorded while; -v fns: the hrtimer
# functions that wake a sleeper. Prints per program, in the order of tidfile,
# "<program>|<by own timers>|<by other processes>|<hand-offs>|<total>|<other wakers, most
# first>" in wake-ups per second, then "lost|<events>" when perf lost some.
BEGIN {
    while ((getline line < tidfile) > 0) {
        split(line, f, " ")
        if (!(f[2] in seen)) { seen[f[2]] = 1; order[++np] = f[2] }
        prog[f[1]] = f[2]; tgid[f[1]] = f[3]
    }
    split(fns, fl, " "); for (i in fl) waking_fn["function=" fl[i]] = 1
}
/LOST [0-9]+ events/ { match($0, /LOST [0-9]+/); lost += substr($0, RSTART + 5, RLENGTH - 5); next }
{
    # "<waker thread name> <pid>/<tid> [<cpu>] <seconds>: <event>: <fields>"
    if (!match($0, /[0-9]+\/[0-9]+ +\[[0-9]+\] +[0-9.]+: +[a-z_]+:[a-z_]+:/)) next
    split(substr($0, RSTART, RLENGTH), h, /[ \/\[\]]+/)
    wpid = h[1]; cpu = h[3]; t = h[4] + 0; ev = h[5]
    wcomm = substr($0, 1, RSTART - 1); gsub(/^ +| +$/, "", wcomm)
    if (ev == "timer:hrtimer_expire_entry:") {
        match($0, /function=[^ ]+/)
        armed[cpu] = (substr($0, RSTART, RLENGTH) in waking_fn) ? t : ""
        next
    }
    if (ev != "sched:sched_waking:" || !match($0, / pid=[0-9]+ prio=/)) next
    # The first wake-up on that core within 0.1 ms of a waking expiry is the one the
    # timer made (a few microseconds later); the limit keeps an expiry whose wake-up
    # was not recorded from claiming a later one.
    tid = substr($0, RSTART + 5, RLENGTH - 11); a = armed[cpu]; armed[cpu] = ""
    if (!(tid in prog)) next
    p = prog[tid]
    if (a != "" && t - a < 0.0001) timer[p]++
    else if (wpid == tgid[tid]) handoff[p]++
    else { other[p]++; by[p, name(wpid, wcomm)]++ }
}
function name(pid, comm,   n) {
    if (pid == 0) return "interrupts"
    if (!(pid in pname)) {
        n = ""
        if ((getline n < ("/proc/" pid "/comm")) <= 0 || n == "") n = comm
        close("/proc/" pid "/comm"); pname[pid] = n
    }
    return pname[pid]
}
END {
    for (i = 1; i <= np; i++) {
        p = order[i]; names = ""
        # the other wakers, most first
        delete left; for (k in by) { split(k, kk, SUBSEP); if (kk[1] == p) left[kk[2]] = by[k] }
        for (;;) {
            best = ""; for (w in left) if (best == "" || left[w] > left[best]) best = w
            if (best == "") break
            names = names (names == "" ? "" : ", ") sprintf("%s %.2f", best, left[best] / secs)
            delete left[best]
        }
        printf "%s|%.2f|%.2f|%.2f|%.2f|%s\n", p, timer[p] / secs, other[p] / secs,
            handoff[p] / secs, (timer[p] + other[p] + handoff[p]) / secs, names
    }
    if (lost) printf "lost|%d\n", lost
}
