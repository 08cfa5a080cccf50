#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The warning before the shutdown timer fires, on a desktop with a notification daemon (dunst)
# on the private session bus, and logind (a mock) where a disc burner holds a shutdown
# inhibitor. A countdown of 1:01 warns at the 60 s mark, naming the action, the time left and
# the burner; the tab's button takes the warning away. A countdown of 3 s warns at once; the
# notification's "Zrušit" cancels it, and no power-off reaches logind. Once the daemon is gone,
# the warning brings the window up on "Vypínač PC" instead.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
start_logind_mock
start_notifications
hold_inhibitor shutdown "Vypalovačka" "Zápis disku" block

after_first_run "000 : 01 : 00 : 00"

start_tempik
wait_for 10 tray_icon || die "no tray icon"
click_tray "$(tray_icon)"
wait_for 10 main_window || die "the tray icon brings up no window"
win=$(main_window)

# arm_again <h:mm:ss>: a new countdown on the tab as the cancel left it.
arm_again() {
    click_in "$win" 270 139 # the duration
    xdotool key ctrl+a
    xdotool type --delay 50 "$1"
    click_in "$win" 386 139 # "Zapnout časovač"
    sleep 0.3
}

# The first warning, at the 60 s mark of a countdown of 1:01.
arm_countdown "$win" 3 "0:01:01" # "Vypínač PC"
wait_for 5 logged_at_least 1 Notify || die "no notification came"
screenshot warned
[ "$(notices)" = '"Počítač se za 60 s vypne." | "Vypnutí zdržuje: Vypalovačka (Zápis disku)"' ] ||
    die "not the warning of the 60 s mark: $(notices)"
grep -A20 'member=Notify$' "$W/notifications.log" | grep -q 'string "Zrušit"' ||
    die "the warning has no action \"Zrušit\""
grep -A20 'member=Notify$' "$W/notifications.log" | grep -q 'string "image-data"' ||
    die "the warning has no picture of the program"

click_in "$win" 386 139 # "Zrušit časovač"
wait_for 5 logged_at_least 1 CloseNotification ||
    die "the tab's cancel left the warning on the desktop"

# Armed for less than a minute: the warning comes at once; its "Zrušit" cancels.
arm_again "0:00:03"
wait_for 3 logged_at_least 2 Notify || die "no warning at once"
[ "$(notices | sed -n 2p)" = '"Počítač se za 3 s vypne." | "Vypnutí zdržuje: Vypalovačka (Zápis disku)"' ] ||
    die "not the warning of a 3 s countdown: $(notices)"
dunstctl action 0 # the user picks "Zrušit" in the notification
wait_for 3 logged_at_least 1 ActionInvoked || die "dunst invoked no action"
wait_for 3 logged_at_least 2 CloseNotification ||
    die "the notification's cancel left the warning on the desktop"
sleep 4 # past the moment it would have fired
grep -q 'PowerOff' "$W/logind.log" && die "the cancelled timer powered off: $(cat "$W/logind.log")"

# Without the daemon, the warning brings the window up on the tab (which stays as armed).
stop_notifications
crop() {
    local origin
    origin=$(window_origin "$1")
    import -window root -crop "440x70+$(( ${origin% *} + 4 ))+$(( ${origin#* } + 40 ))" "$2"
}
arm_again "0:01:04" # the warning 3 to 4 s after the press, once the window is hidden
crop "$win" "$W/armed.png"
click_in "$win" 17 28
xdotool key Left Left Left # "Hodiny"
close_to_tray "$win"
wait_for 8 main_window || die "the warning did not bring the window up"
win=$(main_window)
sleep 0.5
screenshot fallback
crop "$win" "$W/warned.png"
diff_pixels=$(compare -metric AE "$W/armed.png" "$W/warned.png" null: 2>&1 || true)
[ "$diff_pixels" = 0 ] || die "the window is not on \"Vypínač PC\" ($diff_pixels pixels differ)"
grep -q 'PowerOff' "$W/logind.log" && die "a power-off came early: $(cat "$W/logind.log")"

kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
