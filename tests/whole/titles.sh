#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window's title as the window manager shows it, nothing appended: the main window, the
# saved-time dialog "Stopky" (which opens on "Ulož": Space saves the time at once), the about
# box and the quit question "Varování".
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
after_first_run "000 : 00 : 00 : 00"

# expect_title <window> <title>: the title the window manager reads, both properties.
expect_title() {
    local name
    name=$(xdotool getwindowname "$1")
    [ "$name" = "$2" ] || die "the window's title is \"$name\", not \"$2\""
    name=$(xprop -id "$1" -notype _NET_WM_NAME | sed 's/^_NET_WM_NAME = "\(.*\)"$/\1/')
    [ "$name" = "$2" ] || die "the window's _NET_WM_NAME is \"$name\", not \"$2\""
}

# No window of the program carries an extended title ("Stopky — Tempik 2.1").
no_extended_titles() {
    local w name
    for w in $(xdotool search --pid "$TEMPIK_PID" . 2>/dev/null); do
        name=$(xdotool getwindowname "$w" 2>/dev/null || true)
        case "$name" in *" — "*) die "a window's title is extended: \"$name\"" ;; esac
    done
}

start_tempik
wait_for 10 tray_icon || die "no tray icon"
click_tray "$(tray_icon)"
wait_for 10 main_window || die "the tray icon brings up no window"
win=$(main_window)
expect_title "$win" "Tempik 2.1"

# "Stopky": the floppy disk opens the dialog; it starts on "Ulož", so Space saves.
click_in "$win" 17 28
xdotool key Right
sleep 0.3
click_in "$win" 289 74
wait_for 10 box_window Stopky || die "no dialog titled \"Stopky\" ($(wmctrl -l | cut -c 20-))"
dialog=$(box_window Stopky)
expect_title "$dialog" "Stopky"
no_extended_titles
screenshot stopky
xdotool key space
wait_for 5 bash -c "! xwininfo -id $dialog | grep -q IsViewable" || die "Space did not press \"Ulož\""
[ "$(data_lines Stopky.txt | wc -l)" = 1 ] || die "Space saved no time"
data_lines Stopky.txt | grep -q '  |||||  00:00:00,0  |||||  $' || die "not the stopwatch's time"

# "Nápověda" > "O aplikaci...".
click_in "$win" 68 10
sleep 0.3
click_in "$win" 90 54
wait_for 10 box_window "O aplikaci  Tempik 2.1" || die "no about box ($(wmctrl -l | cut -c 20-))"
about=$(box_window "O aplikaci  Tempik 2.1")
expect_title "$about" "O aplikaci  Tempik 2.1"
screenshot about
wmctrl -i -c "$about"
wait_for 5 bash -c "! xwininfo -id $about | grep -q IsViewable" || die "the about box stays"

# "Soubor" > "Ukončit program" (its last item) asks in a box titled "Varování"; No keeps the
# program.
click_in "$win" 20 10
sleep 0.3
xdotool key Up Return
wait_for 10 box_window Varování || die "no box titled \"Varování\" ($(wmctrl -l | cut -c 20-))"
expect_title "$(box_window Varování)" "Varování"
no_extended_titles
answer_box Varování Escape
kill -0 "$TEMPIK_PID" || die "No ended the program"

kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
