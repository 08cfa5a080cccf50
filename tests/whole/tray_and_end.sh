#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's tray life and the session's end: a left click on the tray icon shows the
# window, the close button hides it again, and SIGTERM followed by SIGHUP (as logind sends
# them) leaves exactly one new history line and the new total.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop

after_first_run "001 : 23 : 59 : 58" "older run"

start_tempik
wait_for 10 tray_icon || die "no tray icon"
[ -z "$(main_window || true)" ] || die "the window shows at start"
click_tray "$(tray_icon)"
wait_for 10 main_window || die "a left click on the tray icon shows no window"
win=$(main_window)
! tray_icon || die "the tray icon stays while the window is shown"
screenshot shown

close_to_tray "$win"
kill -0 "$TEMPIK_PID" || die "the close button ended the program"
[ "$(data_lines Historie.txt | wc -l)" = 1 ] || die "hiding wrote a history line"

sleep 2.2 # at least two clock ticks
kill -TERM "$TEMPIK_PID"
kill -HUP "$TEMPIK_PID" 2>/dev/null || true
wait_exit 10
[ "$(data_lines Historie.txt | wc -l)" = 2 ] || die "not exactly one new history line"
[ "$(data_lines Historie.txt | sed -n 2p)" = "older run" ] || die "the older history was lost"
# The new total is the saved one plus this run, as the last clock tick counted it.
total=$(data_lines Tempik.dat | sed -n 3p)
run=$(data_lines Historie.txt | head -n1 | awk -F' [|][|][|] ' '{print $4}')
run_seconds=$(echo "$run" | awk -F' : ' '{print (($1 * 24 + $2) * 60 + $3) * 60 + $4}')
[ "$run_seconds" -ge 1 ] || die "the run was not counted ($run)"
expected=$(echo "$run_seconds" | awk '{ t = 1*86400 + 23*3600 + 59*60 + 58 + $1;
    printf "%03d : %02d : %02d : %02d", int(t / 86400), int(t % 86400 / 3600), int(t % 3600 / 60), t % 60 }')
[ "$total" = "$expected" ] || die "the total is $total, not $expected after a run of $run"
data_lines Historie.txt | head -n1 | grep -q " ||| $total ||| $run\$" ||
    die "the history line does not carry the total and the run"
echo "PASS"
