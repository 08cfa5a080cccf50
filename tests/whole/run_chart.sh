#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The running time as a picture: the user keeps a history of known runs, brings the window up
# from the tray and chooses "Graf doby běhu…", the first item of the "Soubor" menu. The chart
# window opens on the last 30 days; "Uložit CSV…" saves them through the file dialog. The
# report is UTF-8 with a byte-order mark and CR LF, one line per day, oldest first, each day
# with the measured time of its runs (a run across midnight shared between its days, the run
# going on counted on today). The history stays as it was, and the same item in the history
# list's context menu brings the open window back to the front.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME # Qt's own file dialog
start_desktop
data=$W/app/Data

day() { date -d "$1" +%d.%m.%Y; }
iso() { date -d "$1" +%Y-%m-%d; }
after_first_run "010 : 07 : 00 : 00"
printf '%s\r\n' \
    "$(day yesterday)---08:00:00 ||| $(day yesterday)---12:00:00 ||| 010 : 07 : 00 : 00 ||| 000 : 04 : 00 : 00" \
    "$(day '3 days ago')---22:00:00 ||| $(day '2 days ago')---01:00:00 ||| 010 : 03 : 00 : 00 ||| 000 : 03 : 00 : 00" \
    "poznámka, která není záznamem běhu" >"$data/Historie.txt"
cp "$data/Historie.txt" "$W/history.before"

start_tempik
wait_for 10 tray_icon || die "no tray icon"
let_the_run_count "$TEMPIK_PID"
click_tray "$(tray_icon)"
wait_for 10 main_window || die "a click on the tray icon shows no window"
win=$(main_window)

# --- "Soubor" in the menu bar, its first item
click_in "$win" 22 10
sleep 0.5
xdotool key Down Return
wait_for 10 box_window "Graf doby běhu" || die "\"Graf doby běhu…\" opened no window"
chart=$(box_window "Graf doby běhu")
xdotool windowactivate --sync "$chart" >/dev/null 2>&1 || true
sleep 0.5
screenshot chart

# --- "Uložit CSV…" (Alt+U), a path typed into the file dialog
report=$W/report.csv
xdotool key alt+u
wait_for 10 box_window "Uložit CSV" || die "\"Uložit CSV…\" opened no file dialog"
dialog=$(box_window "Uložit CSV")
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$report"
xdotool key Return
wait_for 10 test -s "$report" || die "no report saved"

[ "$(head -c 3 "$report" | od -An -tx1 | tr -d ' ')" = efbbbf ] || die "the report has no byte-order mark"
[ "$(grep -c $'\r$' "$report")" = "$(wc -l <"$report")" ] || die "not every line ends with CR LF"
lines() { tail -c +4 "$report" | tr -d '\r'; }
# The columns of the earlier table come first; after them awake, asleep and the runs' ends.
old_columns() { lines | cut -d';' -f1-3; }
[ "$(lines | wc -l)" = 31 ] || die "$(lines | wc -l) lines, not a header and 30 days"
[[ "$(lines | head -n1)" == "Datum;Doba běhu;Sekund;Sekund vzhůru;Sekund spánku;"* ]] ||
    die "header: $(lines | head -n1)"
[ "$(old_columns | sed -n 2p)" = "$(iso '29 days ago');00:00:00;0" ] || die "first day: $(lines | sed -n 2p)"
expect_day() {
    old_columns | grep -qx "$1;$2" || die "the day $1 is not $2: $(lines | grep "^$1;" || echo missing)"
}
expect_day "$(iso '3 days ago')" "02:00:00;7200"
expect_day "$(iso '2 days ago')" "01:00:00;3600"
expect_day "$(iso yesterday)" "04:00:00;14400"
today=$(old_columns | tail -n1)
[[ "$today" =~ ^$(iso today)\;00:0[0-9]:[0-9][0-9]\;([0-9]+)$ ]] || die "today: $today"
[ "${BASH_REMATCH[1]}" -ge 1 ] || die "the run going on is not counted today: $today"
cmp -s "$data/Historie.txt" "$W/history.before" || die "the chart changed the history"

# --- the same item in the history list's context menu brings the open window to the front
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
click_in "$win" 17 28 # the first tab; the tab bar then has the focus
xdotool key Right Right Right Right
sleep 0.3
origin=$(window_origin "$win")
xdotool mousemove $(( ${origin% *} + 200 )) $(( ${origin#* } + 150 )) click 3
sleep 0.5
xdotool key Down Return
wait_for 5 bash -c "[ \"\$(xdotool getactivewindow)\" = $chart ]" ||
    die "the context menu did not bring the chart window to the front"
chart_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TEMPIK_PID" . 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Graf doby běhu" ] && echo "$w"
    done
    return 0
}
[ "$(chart_windows)" = "$chart" ] || die "chart windows: $(chart_windows | paste -sd ' '), not $chart"
screenshot chart-again

# --- the program ends as ever: one more history line
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(data_lines Historie.txt | wc -l)" = 4 ] || die "not exactly one new history line"
echo "PASS"
