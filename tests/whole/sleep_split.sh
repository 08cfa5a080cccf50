#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Two hours asleep in the middle of a run. logind (a mock on a private system bus) announces
# the sleep and the wake-up; in between the boot-time clock jumps two hours ahead while the
# awake clock stands still (the test's played sleep, TEMPIK_TEST_SLEPT_MS). The session ends:
# the run counts the sleep, its facts beside the history say two hours asleep and that it
# ended with the system. The next run is quit from the command line: closed by the user. The
# line an earlier version left keeps no facts, and reads as asleep unknown.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
start_logind_mock
data=$W/app/Data
older="17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 001 : 00 : 00 : 00 ||| 000 : 08 : 00 : 00"
after_first_run "001 : 00 : 00 : 00" "$older"
export TEMPIK_TEST_SLEPT_MS=$W/slept_ms
echo 0 >"$TEMPIK_TEST_SLEPT_MS"

locked() {
    dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --print-reply --dest=org.freedesktop.login1 \
        /org/freedesktop/login1 org.freedesktop.login1.Manager.ListInhibitors | grep -q '"Tempik"'
}
unlocked() { ! locked; }
prepare_for_sleep() {
    gdbus call --address "$DBUS_SYSTEM_BUS_ADDRESS" --dest org.freedesktop.login1 \
        --object-path /org/freedesktop/login1 --method org.freedesktop.DBus.Mock.EmitSignal \
        org.freedesktop.login1.Manager PrepareForSleep b "[<$1>]" >/dev/null
}
seconds_of() { echo "$1" | awk -F' : ' '{print (($1 * 24 + $2) * 60 + $3) * 60 + $4}'; }
facts_of() { data_lines HistorieBehu.txt | grep -F " ||| $1" | head -n1 | sed 's/ |||.*//'; }

start_tempik
wait_for 10 tray_icon || die "no tray icon"
wait_for 10 locked || die "no delay lock on sleep at logind"
let_the_run_count "$TEMPIK_PID"

prepare_for_sleep true
wait_for 5 unlocked || die "the lock on sleep was not let go"
echo 7200000 >"$TEMPIK_TEST_SLEPT_MS"
prepare_for_sleep false
wait_for 10 locked || die "the lock on sleep was not taken again after the wake-up"
kill -TERM "$TEMPIK_PID"
wait_exit 10

top=$(data_lines Historie.txt | head -n1)
run=$(echo "$top" | awk -F' [|][|][|] ' '{print $4}')
[ "$(seconds_of "$run")" -ge 7202 ] || die "the run does not count the sleep: $run"
IFS=';' read -r awake asleep ended days <<<"$(facts_of "$top")"
[ "$ended" = system ] || die "the run did not end with the system: '$ended' ($(data_lines HistorieBehu.txt))"
[ "$asleep" -ge 7199 ] && [ "$asleep" -le 7200 ] || die "not two hours asleep: $asleep"
[ $((awake + asleep)) = "$(seconds_of "$run")" ] || die "awake $awake + asleep $asleep is not the run $run"
[[ "$days" == *=$asleep ]] || die "the sleep is not on its day: $days"
[ -z "$(facts_of "$older")" ] || die "the earlier version's run got facts"
[ "$(data_lines Historie.txt | tail -n1)" = "$older" ] || die "the earlier version's line changed"

echo 0 >"$TEMPIK_TEST_SLEPT_MS"
start_tempik
wait_for 10 tray_icon || die "no tray icon at the second start"
let_the_run_count "$TEMPIK_PID"
"$W/app/tempik" --quit >>"$W/tempik.log" 2>&1 || die "tempik --quit failed"
wait_exit 10
[ "$(data_lines Historie.txt | wc -l)" = 3 ] || die "not three history lines"
IFS=';' read -r awake asleep ended days <<<"$(facts_of "$(data_lines Historie.txt | head -n1)")"
[ "$ended" = closed ] && [ "$asleep" = 0 ] || die "the second run: ended '$ended', asleep '$asleep'"
echo "PASS"
