#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The system's close request wins over a box that waits for the user: SIGTERM while a
# start-up notice is open, then SIGINT while a notice about a missing melody is open. Each
# time the box goes away, the run is saved once and the program ends within a second.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
data=$W/app/Data

# ended_within <seconds>: the program is gone within that time after the signal.
ended_within() {
    local limit=$1 start
    start=$(date +%s%N)
    while kill -0 "$TEMPIK_PID" 2>/dev/null; do
        [ $(( ($(date +%s%N) - start) / 1000000 )) -le $((limit * 1000)) ] ||
            die "the program did not end within $limit s of the close request"
        sleep 0.05
    done
    wait "$TEMPIK_PID" 2>/dev/null || true
}

after_first_run "001 : 00 : 00 : 00" "older run"
rm "$data/Stopky.txt" # its notice comes at every start until the file exists

start_tempik
wait_for 15 box_window "Tempik 2.1" || die "no notice about Stopky.txt"
screenshot notice-open
sleep 2.2 # two clock ticks behind the notice
kill -TERM "$TEMPIK_PID"
ended_within 1
[ "$(data_lines Historie.txt | wc -l)" = 2 ] || die "not exactly one new history line"
[ "$(data_lines Historie.txt | sed -n 2p)" = "older run" ] || die "the older history was lost"
total=$(data_lines Tempik.dat | sed -n 3p)
[ "$total" != "001 : 00 : 00 : 00" ] || die "the run behind the notice was not counted"
data_lines Historie.txt | head -n1 | grep -q " ||| $total ||| 000 : 00 : 00 : 0[1-9]\$" ||
    die "the history line does not carry the total and the run"
[ -f "$data/Stopky.txt" ] || die "Stopky.txt was not created"
[ ! -e "$data/Beh.txt" ] || die "the checkpoint stays after the exit save"

# A melody that went away: its notice comes at every start. SIGINT this time.
printf '%s\r\n' "$data/Skiny/Hodiny.bmp" "$data/Zmizela.mid" "$total" False >"$data/Tempik.dat"
start_tempik
wait_for 15 box_window "Tempik 2.1" || die "no notice about the missing melody"
sleep 1.2
kill -INT "$TEMPIK_PID"
ended_within 1
[ "$(data_lines Historie.txt | wc -l)" = 3 ] || die "SIGINT did not save the run once"
[ "$(data_lines Tempik.dat | sed -n 2p)" = "$data/Zmizela.mid" ] || die "the melody line changed"
echo "PASS"
