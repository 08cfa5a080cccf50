#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A countdown of a few seconds on the "Alarm" tab, the window then hidden in the tray: the
# alarm brings the window up on the "Alarm" tab, removes the tray icon and plays Alarm.mid
# into a PulseAudio null sink; the press that cancels silences it.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
start_pulse

after_first_run "000 : 00 : 00 : 00"

# crop <window> <file>: the part of the alarm tab that arming leaves as it is ("Změnit
# melodii", the melody's caption, the check box), as the screen shows it; the radio group and
# the pickers grey out while the alarm is armed.
crop() {
    local origin
    origin=$(window_origin "$1")
    import -window root -crop "116x70+$(( ${origin% *} + 4 ))+$(( ${origin#* } + 125 ))" "$2"
}

start_tempik
wait_for 10 tray_icon || die "no tray icon"
click_tray "$(tray_icon)"
wait_for 10 main_window || die "the tray icon brings up no window"
win=$(main_window)

arm_countdown "$win" 2 "0:00:04" # "Alarm"
crop "$win" "$W/armed.png"
screenshot armed

# Away from the tab and into the tray, as the user leaves it.
click_in "$win" 17 28
xdotool key Left Left
close_to_tray "$win"

record_sink "$W/alarm.wav"
wait_for 10 main_window || die "the alarm did not bring the window up"
win=$(main_window)
sleep 2
stop_recording
screenshot fired
! tray_icon || die "the tray icon stays while the window is up"
crop "$win" "$W/fired.png"
diff_pixels=$(compare -metric AE "$W/armed.png" "$W/fired.png" null: 2>&1 || true)
[ "$diff_pixels" = 0 ] || die "the window is not on the \"Alarm\" tab ($diff_pixels pixels differ)"
expect_sound "$W/alarm.wav" loud "the melody is silent"

click_in "$win" 386 139 # "Zrušit časovač" stops the melody
sleep 0.5
record_sink "$W/after.wav"
sleep 1
stop_recording
expect_sound "$W/after.wav" silent "the melody plays on after cancelling"

kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
