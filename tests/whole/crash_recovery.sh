#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs that end without an exit save are not lost. The real program is killed with SIGKILL
# at random moments of its run, and with SIGKILL 10 to 50 ms after SIGTERM (in the middle
# of its exit save); the next start records the run from its checkpoint. At the end every
# run is in the history exactly once, each line's total is the line below plus its run,
# Tempik.dat holds the top line's total, and no temporary file is left.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
data=$W/app/Data

after_first_run "001 : 00 : 00 : 00" \
    "17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 001 : 00 : 00 : 00 ||| 000 : 08 : 00 : 00"

seconds_of() { echo "$1" | awk -F' : ' '{print (($1 * 24 + $2) * 60 + $3) * 60 + $4}'; }
field() { awk -F' [|][|][|] ' -v f="$1" '{print $f}'; }
total_seconds() { seconds_of "$(data_lines Tempik.dat | sed -n 3p)"; }

# The start of the run that the checkpoint describes, or nothing.
checkpoint_start() { [ -f "$data/Beh.txt" ] && tr -d '\r' <"$data/Beh.txt" | head -n2 | paste -sd' '; }

# start_run: starts the program and waits until it keeps a checkpoint of its own run (one
# left by the run before is recovered and removed first).
start_run() {
    local before
    before=$(checkpoint_start || true)
    start_tempik
    wait_for 10 bash -c "s=\$(tr -d '\r' <'$data/Beh.txt' 2>/dev/null | head -n2 | paste -sd' ');
        [ -n \"\$s\" ] && [ \"\$s\" != '$before' ]" || die "the run keeps no checkpoint"
    RUN_STARTED=$(date +%s.%N)
}

runs=0
# Killed while it runs: the next start recovers the run, as long as it ran less at most a
# minute. That start then ends cleanly.
for delay in 0.4 2.5 1.7 56; do
    before=$(total_seconds)
    lines=$(data_lines Historie.txt | wc -l)
    start_run
    sleep "$delay"
    kill -KILL "$TEMPIK_PID"
    wait "$TEMPIK_PID" 2>/dev/null || true
    ran=$(awk -v s="$RUN_STARTED" -v e="$(date +%s.%N)" 'BEGIN {printf "%d", e - s + 1}')

    start_tempik
    wait_for 10 bash -c "[ \$(tr -d '\r' <'$data/Historie.txt' | wc -l) -gt $lines ]" ||
        die "the next start did not recover the killed run"
    recovered=$(( $(seconds_of "$(data_lines Historie.txt | head -n1 | field 3)") - before ))
    [ "$recovered" -ge $((ran - 60)) ] && [ "$recovered" -le $((ran + 1)) ] ||
        die "a run of about $ran s was recovered as $recovered s"
    top=$(data_lines Historie.txt | head -n1)
    [ "$(seconds_of "$(echo "$top" | field 4)")" = "$recovered" ] ||
        die "the recovered history line does not carry the run: $top"
    wait_for 5 test -f "$data/Beh.txt" || true
    kill -TERM "$TEMPIK_PID"
    wait_exit 5
    runs=$((runs + 2))
    sleep 1.1 # every run starts in a second of its own
done

# Killed in the middle of the exit save.
for round in $(seq 1 10); do
    start_run
    sleep 1.1
    kill -TERM "$TEMPIK_PID"
    sleep "0.0$((RANDOM % 5 + 1))"
    kill -KILL "$TEMPIK_PID" 2>/dev/null || true
    wait "$TEMPIK_PID" 2>/dev/null || true
    runs=$((runs + 1))
done

# A last start recovers what is left and ends cleanly.
start_tempik
wait_for 10 tray_icon || die "no tray icon at the last start"
kill -TERM "$TEMPIK_PID"
wait_exit 5
runs=$((runs + 1))

data_lines Historie.txt >"$W/history"
[ "$(wc -l <"$W/history")" = $((runs + 1)) ] ||
    die "$runs runs gave $(($(wc -l <"$W/history") - 1)) history lines: $(cat "$W/history")"
[ -z "$(field 1 <"$W/history" | sort | uniq -d)" ] || die "a run is in the history twice"
# Each total is the total below it plus its own run.
tac "$W/history" | while IFS= read -r line; do
    total=$(seconds_of "$(echo "$line" | field 3)")
    if [ -n "${below:-}" ]; then
        run=$(seconds_of "$(echo "$line" | field 4)")
        [ "$total" = $((below + run)) ] || die "the total of \"$line\" is not the one below plus its run"
    fi
    below=$total
done
[ "$(data_lines Tempik.dat | sed -n 3p)" = "$(head -n1 "$W/history" | field 3)" ] ||
    die "Tempik.dat's total is not the top history line's"
[ ! -e "$data/Beh.txt" ] || die "the checkpoint stays after a clean end"
leftover=$(ls -A "$data" | grep -v -x -e Skiny -e Alarm.mid -e Help.html -e Tempik.dat \
    -e Historie.txt -e HistorieBehu.txt -e Stopky.txt || true)
[ -z "$leftover" ] || die "files left in the data folder: $leftover"
echo "PASS"
