#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# First start on a fresh data folder: the notices, the four default lines of Tempik.dat, the
# window on the settings tab. Second start: only the tray icon, no window.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop

start_tempik
answer_box "Tempik 2.1"                     # Stopky.txt will be created
answer_box "Tempik 2.1"                     # first run: add to autostart
wait_for 10 main_window || die "the first run shows no window"
screenshot first-run
data=$W/app/Data
[ -f "$data/Historie.txt" ] && [ ! -s "$data/Historie.txt" ] || die "Historie.txt not created empty"
[ -f "$data/Stopky.txt" ] && [ ! -s "$data/Stopky.txt" ] || die "Stopky.txt not created empty"
printf '%s\n' "${data}/Skiny/Hodiny.bmp" "${data}/Alarm.mid" "000 : 00 : 00 : 00" "True" >"$W/expected"
diff <(data_lines Tempik.dat) "$W/expected" || die "Tempik.dat does not hold the default lines"
grep -q $'\r$' "$data/Tempik.dat" || die "Tempik.dat lines do not end with CR LF"
! tray_icon || die "the tray icon shows on a first run"

kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(data_lines Tempik.dat | sed -n 4p)" = False ] || die "the first-run flag was not saved"
[ "$(data_lines Historie.txt | wc -l)" = 1 ] || die "no history line after the first run"

start_tempik
wait_for 10 tray_icon || die "the second start puts no icon into the tray"
sleep 1.5
[ -z "$(main_window || true)" ] || die "the second start shows a window"
[ -z "$(box_window 'Tempik 2.1' || true)" ] || die "the second start shows a notice"
screenshot second-start
kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
