#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The computer goes to sleep and never wakes (a flat battery). The program holds a delay lock
# on sleep at logind (a mock on a private system bus); when logind announces the sleep, it
# puts the run so far on the disk and lets the lock go, and takes it again after the wake-up.
# Killed after that, the next start recovers the run up to the sleep, though the clock tick
# had not written the checkpoint since the run's first second.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
start_logind_mock
data=$W/app/Data

after_first_run "001 : 00 : 00 : 00" \
    "17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 001 : 00 : 00 : 00 ||| 000 : 08 : 00 : 00"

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

start_tempik
wait_for 10 tray_icon || die "no tray icon"
wait_for 10 locked || die "no delay lock on sleep at logind"
wait_for 10 test -f "$data/Beh.txt" || die "the run keeps no checkpoint"
sleep 4

prepare_for_sleep true
wait_for 5 unlocked || die "the lock on sleep was not let go"
prepare_for_sleep false
wait_for 10 locked || die "the lock on sleep was not taken again after the wake-up"
kill -KILL "$TEMPIK_PID"
wait "$TEMPIK_PID" 2>/dev/null || true

start_tempik
wait_for 10 bash -c "[ \$(tr -d '\r' <'$data/Historie.txt' | wc -l) = 2 ]" ||
    die "the next start did not recover the run"
run=$(data_lines Historie.txt | head -n1 | awk -F' [|][|][|] ' '{print $4}')
[ "$(seconds_of "$run")" -ge 4 ] || die "the run was recovered only up to its first write: $run"
kill -TERM "$TEMPIK_PID"
wait_exit 5
[ "$(data_lines Historie.txt | wc -l)" = 3 ] || die "not one more history line at the clean end"
echo "PASS"
