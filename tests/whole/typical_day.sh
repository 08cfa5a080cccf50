#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A typical day: the program, added to autostart on its first run, is started at logon from
# its autostart entry and stays hidden in the tray, its tip telling today's run time. A click
# on the icon brings the window up; the user arms a countdown on the "Alarm" tab and closes
# the window into the tray. The alarm brings the window up on the "Alarm" tab and plays the
# melody; the next press of the alarm button stops it. At shutdown logind sends SIGTERM, then
# SIGHUP: one new history line and the new total are kept.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
start_logind_mock
start_pulse
data=$W/app/Data

# --- the first run: the notices, then "Přidat do registru" on the settings tab
start_tempik
answer_box "Tempik 2.1"          # Stopky.txt will be created
answer_box "Tempik 2.1"          # add the program to autostart
wait_for 10 main_window || die "the first run shows no window"
win=$(main_window)
click_in "$win" 57 82            # "Přidat do registru"
answer_box "Tempik 2.1"          # "Údaj byl přidán do registru"
entry="$XDG_CONFIG_DIRS/autostart/Tempik 2.desktop"
[ -f "$entry" ] || die "no autostart entry"
desktop-file-validate "$entry" || die "the autostart entry is not valid"
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(data_lines Historie.txt | wc -l)" = 1 ] || die "the first run left no history line"
total_before=$(data_lines Tempik.dat | sed -n 3p)

# --- logon: the command of the autostart entry
command=$(sed -n 's/^Exec=//p' "$entry")
start_tempik sh -c "exec $command"
wait_for 10 tray_icon || die "no tray icon after logon"
sleep 1.5
[ -z "$(main_window || true)" ] || die "the window shows at logon"

# The tip names today's run time: a tooltip as wide as that text shows over the icon, and
# it counts the seconds while it shows.
icon=$(tray_icon)
origin=$(window_origin "$icon")
xdotool mousemove $(( ${origin% *} + 10 )) $(( ${origin#* } + 10 )) sleep 0.2 mousemove_relative 1 1
tip_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$TEMPIK_PID" 2>/dev/null); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q TOOLTIP && { echo "$w"; return 0; }
    done
    return 1
}
tip_width() {
    local w
    w=$(tip_window) && _width "$w"
}
tip_picture() {
    local w
    w=$(tip_window) && import -window "$w" rgb:- 2>/dev/null | md5sum
}
wait_for 10 tip_width || die "no tip over the tray icon"
[ "$(tip_width)" -gt 250 ] || die "the tip is too short for the run time ($(tip_width) px)"
screenshot tip
tip=$(tip_picture)
sleep 1.2
[ "$(tip_picture)" != "$tip" ] || die "the tip stands still while it shows"

# --- the user arms a countdown on the "Alarm" tab and closes the window into the tray
click_tray "$icon"
wait_for 10 main_window || die "a click on the tray icon shows no window"
win=$(main_window)
arm_countdown "$win" 2 "0:00:05" # "Alarm"
screenshot armed
close_to_tray "$win"

# --- the alarm fires
record_sink "$W/alarm.wav"
wait_for 12 main_window || die "the alarm did not bring the window up"
win=$(main_window)
sleep 2
stop_recording
screenshot fired
expect_sound "$W/alarm.wav" loud "the melody did not reach the sink"
click_in "$win" 386 139          # the next press stops it
sleep 0.5
record_sink "$W/after.wav"
sleep 1
stop_recording
expect_sound "$W/after.wav" silent "the melody plays on"

# --- evening: logind ends the session
sleep 1
kill -TERM "$TEMPIK_PID"
kill -HUP "$TEMPIK_PID" 2>/dev/null || true
wait_exit 10
[ "$(data_lines Historie.txt | wc -l)" = 2 ] || die "not exactly one new history line"
total_after=$(data_lines Tempik.dat | sed -n 3p)
[[ "$total_after" > "$total_before" ]] || die "the total did not grow ($total_before -> $total_after)"
data_lines Historie.txt | head -n1 | grep -q " ||| $total_after ||| " || die "the line lacks the total"
grep -q PowerOff "$W/logind.log" && die "something asked logind to power off"
echo "PASS"
