#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Two hours asleep in the middle of a run. logind (a mock on a private system bus) announces
# the sleep and the wake-up; in between the boot-time clock jumps two hours ahead while the
# awake clock stands still (the test's played sleep, TEMPIK_TEST_SLEPT_MS). The session ends:
# the run counts the sleep, its facts beside the history say two hours asleep and that it
# ended with the system. The next run is quit from the command line: closed by the user. The
# line an earlier version left keeps no facts, and reads as asleep unknown. The window, read
# through the accessibility bus, tells the two hours asleep on "Hodiny": part of the run while
# "Počítat i dobu spánku" is ticked, beside it (and out of the total) while it is not.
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

start_read_tempik
wait_for 10 locked || die "no delay lock on sleep at logind"
let_the_run_count "$TEMPIK_PID"

prepare_for_sleep true
wait_for 5 unlocked || die "the lock on sleep was not let go"
echo 7200000 >"$TEMPIK_TEST_SLEPT_MS"
prepare_for_sleep false
wait_for 10 locked || die "the lock on sleep was not taken again after the wake-up"

# shown_after <label>: "role|name" of what follows that label on "Hodiny" (its value).
shown_after() { atspi texts "Tempik 2.1" 2>/dev/null | grep -A1 -xF "label|$1" | tail -n1; }
two_hours_told() {
    local told
    told=$(shown_after "$1")
    [ "$told" = "label|000 : 02 : 00 : 00" ] || [ "$told" = "label|000 : 01 : 59 : 59" ]
}
total_is() { [[ "$(shown_after "Celková doba naměřená programem:")" == "label|$1"* ]]; }
wait_for 10 two_hours_told "Z toho počítač spal:" ||
    die "\"Hodiny\" does not tell the sleep: $(shown_after "Z toho počítač spal:")"
total_is "001 : 02 : 00 : " || die "the total leaves out the sleep: $(shown_after "Celková doba naměřená programem:")"
atspi press "check box|Počítat i dobu spánku" || die "no \"Počítat i dobu spánku\""
wait_for 5 two_hours_told "Navíc počítač spal:" ||
    die "unticked, \"Hodiny\" does not tell the sleep beside the run"
wait_for 5 total_is "001 : 00 : 00 : " || die "unticked, the total counts the sleep"
atspi press "check box|Počítat i dobu spánku" || die "no \"Počítat i dobu spánku\""
wait_for 5 total_is "001 : 02 : 00 : " || die "ticked again, the total leaves out the sleep"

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
