#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A countdown of four seconds on "Vypnout" asks logind (a mock on a private system bus) for
# exactly one PowerOff without interaction, and leaves the program running and its data as it
# was; the SIGTERM by which logind would end the session then saves one new history line.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
start_logind_mock

after_first_run "000 : 01 : 00 : 00" "earlier run"

start_tempik
wait_for 10 tray_icon || die "no tray icon"
click_tray "$(tray_icon)"
wait_for 10 main_window || die "the tray icon brings up no window"
win=$(main_window)

arm_countdown "$win" 3 "0:00:04" # "Vypínač PC"
screenshot armed

powered_off() { grep -c 'PowerOff False' "$W/logind.log"; }
wait_for 15 grep -q 'PowerOff' "$W/logind.log" || die "no PowerOff request reached logind"
sleep 2 # a second request would come within the next tick
screenshot fired
[ "$(powered_off)" = 1 ] || die "not exactly one 'PowerOff False': $(cat "$W/logind.log")"
# The warning before it asks which programs hold the power-off up.
[ "$(grep -v -e 'CanPowerOff' -e 'ListInhibitors' -e 'Inhibit "sleep"' "$W/logind.log" | grep -c .)" = 1 ] ||
    die "other requests than ListInhibitors, CanPowerOff, PowerOff and the lock on sleep: $(cat "$W/logind.log")"
grep -B1 'PowerOff False' "$W/logind.log" | head -n1 | grep -q CanPowerOff ||
    die "CanPowerOff was not asked before the request"

kill -0 "$TEMPIK_PID" || die "the program ended by itself"
[ "$(data_lines Historie.txt)" = "earlier run" ] || die "the firing wrote the history"

kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(data_lines Historie.txt | wc -l)" = 2 ] || die "not one new history line: $(data_lines Historie.txt)"
[ "$(data_lines Historie.txt | sed -n 2p)" = "earlier run" ] || die "the earlier line was lost"
echo "PASS"
