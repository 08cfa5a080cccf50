#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop without a tray (as GNOME without an extension): the hidden start shows the
# window, the close button and "Minimalizovat" put it into the taskbar, a second start on the
# same data folder brings it up and ends touching no file, a tray that appears later takes
# the window (its right-click menu works) and takes it again after a restart of its own, a
# copy with its own data folder runs beside it, and both runs are saved whole.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop none

after_first_run "000 : 01 : 00 : 00" "older run"
cp -a "$W/app" "$W/app2"

iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q Iconic; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

start_tempik
wait_for 10 main_window || die "a hidden start without a tray shows no window"
win=$(main_window)
wait_for 3 active "$win" || die "the window does not get the focus at start"

wmctrl -i -c "$win"
wait_for 5 iconic "$win" || die "the close button does not put the window into the taskbar"
sleep 0.3
kill -0 "$TEMPIK_PID" || die "the close button ended the program"

# A second start on the same data folder: the running one comes up, the second one ends.
# The running program's own checkpoint (Beh.txt) may be created or rewritten meanwhile, and
# with it the folder's total.
listing() { ls -l --full-time "$W/app/Data" | grep -v -e '^total ' -e ' Beh\.txt$'; }
before=$(listing)
"$W/app/tempik" >"$W/second.log" 2>&1 &
second=$!
_PIDS+=($second)
wait_for 5 bash -c "! kill -0 $second" || die "the second start keeps running"
wait "$second" || die "the second start ended with $?"
wait_for 5 viewable "$win" || die "the second start does not bring the window up"
! iconic "$win" || die "the window stays in the taskbar"
wait_for 3 active "$win" || die "the window brought up has no focus"
[ "$(listing)" = "$before" ] || die "the second start touched the data folder: $(diff <(echo "$before") <(listing))"
screenshot brought-up

# "Minimalizovat", the second item of the "Soubor" menu.
click_in "$win" 20 10
sleep 0.3
xdotool key Down Down Return
wait_for 5 iconic "$win" || die "\"Minimalizovat\" does not put the window into the taskbar"

# A tray appears: the waiting window goes into it, and the tray life goes on.
start_trayer
trayer_pid=${_PIDS[-1]}
wait_for 10 tray_icon || die "a tray that appears later gets no icon"
wait_for 5 bash -c "! xwininfo -id $win | grep -q IsViewable" || die "the window stays out of the tray"
# The XEmbed tray's right click opens the menu; its first entry is "Zobrazit".
click_tray "$(tray_icon)" 3
sleep 0.5
xdotool key Down Return
wait_for 10 main_window || die "\"Zobrazit\" in the late tray's menu shows no window"
close_to_tray "$(main_window)"

# The tray ends (a panel restart): the window comes back into the taskbar. A new tray takes
# it again with the icon, and a click on that icon brings the window up.
kill -TERM "$trayer_pid"
wait_for 5 iconic "$win" || die "a tray that ended does not give the window back"
start_trayer
wait_for 10 tray_icon || die "a tray that comes back gets no icon"
wait_for 5 bash -c "! xwininfo -id $win | grep -q IsViewable" || die "the window stays out of the returning tray"
click_tray "$(tray_icon)"
wait_for 10 viewable "$win" || die "a click on the icon in the returning tray shows no window"
close_to_tray "$win"

# A copy with its own data folder runs beside it.
"$W/app2/tempik" >"$W/app2.log" 2>&1 &
other=$!
_PIDS+=($other)
sleep 2
kill -0 "$other" || die "a copy with its own data folder does not run beside the first"
kill -TERM "$other"
wait_for 10 bash -c "! kill -0 $other" || die "the copy did not end"
[ "$(tr -d '\r' <"$W/app2/Data/Historie.txt" | wc -l)" = 2 ] || die "the copy's run was not saved"

let_the_run_count "$TEMPIK_PID"
kill -TERM "$TEMPIK_PID"
wait_exit 10
expect_runs_saved "000 : 01 : 00 : 00" 2
[ "$(data_lines Historie.txt | sed -n 2p)" = "older run" ] || die "the older history was lost"
echo "PASS"
