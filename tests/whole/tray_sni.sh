#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A StatusNotifier tray (xfce4-panel's systray, as on XFCE, Plasma or waybar): the item's
# tooltip tells the run to the minute and changes only with it, its pictures fit every tray
# size, its menu "Zobrazit" / "Ukončit program" reaches the host over dbusmenu and works, and
# a left click shows the window. Read and clicked over D-Bus as the host does.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop xfce
panel_pid=${_PIDS[-1]}

after_first_run "000 : 23 : 59 : 50" "older run"
sni() { /usr/bin/python3 "$(dirname "$0")/sni.py" "$@"; }
items_are() { [ "$(sni count)" = "$1" ]; }

# The icon as installed into the desktop's theme.
export XDG_DATA_DIRS="$TEMPIK_SOURCE_DIR/resources:/usr/local/share:/usr/share"
start_tempik
wait_for 10 items_are 1 || die "the program's item does not reach the tray"
[ -z "$(main_window || true)" ] || die "the window shows at start"
screenshot panel

# The host keeps a copy of the tip and reads it again at every change: the tip tells the run
# to the minute, with no seconds to go stale.
tip_counts() { [[ "$(sni tooltip)" =~ ^"Tempik 2.1; dnes program běží: " ]]; }
wait_for 3 tip_counts || die "tooltip \"$(sni tooltip)\""
# tip_is_true: the tip names the run's whole minutes, as the program's age has them (read
# before and after the tip, so a minute that turns in between counts either way).
tip_is_true() {
    local before after tip
    before=$(ps -o etimes= -p "$TEMPIK_PID" | tr -d ' ')
    tip=$(sni tooltip)
    after=$(ps -o etimes= -p "$TEMPIK_PID" | tr -d ' ')
    [ "$tip" = "Tempik 2.1; dnes program běží: 0 h $(((before - 1) / 60)) min" ] ||
        [ "$tip" = "Tempik 2.1; dnes program běží: 0 h $((after / 60)) min" ] ||
        die "tooltip \"$tip\" at $before-$after s of the run"
}
tip_is_true
sleep 1.2
tip_is_true
read -r name sizes < <(sni icon)
[ "$name" = tempik ] && [ "$sizes" = "16x16 22x22 32x32 48x48 64x64" ] ||
    die "icon \"$name\", pictures $sizes"
[ "$(sni menu | paste -sd '|')" = "Zobrazit|-|Ukončit program" ] || die "menu: $(sni menu | paste -sd '|')"

sni click Zobrazit
wait_for 10 main_window || die "\"Zobrazit\" shows no window"
win=$(main_window)
wait_for 5 items_are 0 || die "the item stays while the window is shown"
wmctrl -i -c "$win"
wait_for 5 bash -c "! xwininfo -id $win | grep -q IsViewable" || die "the close button did not hide"
wait_for 5 items_are 1 || die "hiding puts no item into the tray"

sni activate
wait_for 10 main_window || die "a left click on the icon shows no window"
wmctrl -i -c "$(main_window)"
wait_for 5 items_are 1 || die "hiding again puts no item into the tray"

# The panel restarts: while it is away the window waits in the taskbar, also while only an
# XEmbed tray runs, which cannot show an icon that went to a StatusNotifier host; the panel
# that comes back gets the item again, and a left click on it shows the window.
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q Iconic; }
kill -TERM "$panel_pid"
wait_for 10 bash -c "! kill -0 $panel_pid" || die "the panel did not end"
wait_for 5 iconic "$win" || die "a tray that ended does not give the window back"
start_trayer
trayer_pid=${_PIDS[-1]}
sleep 1
iconic "$win" || die "the window went into an XEmbed tray that cannot show its icon"
kill -TERM "$trayer_pid"
wait_for 10 bash -c "! kill -0 $trayer_pid" || die "trayer did not end"
start_xfce_panel
wait_for 10 items_are 1 || die "the panel that came back has no item of the program"
[ "$(sni menu | paste -sd '|')" = "Zobrazit|-|Ukončit program" ] || die "menu: $(sni menu | paste -sd '|')"
sni activate
wait_for 10 main_window || die "a left click on the icon in the returning panel shows no window"
wmctrl -i -c "$(main_window)"
wait_for 5 items_are 1 || die "hiding after the panel came back puts no item into the tray"

# Hidden past the run's next whole minute: the copy says so, and the host was told of a new
# tip (NewToolTip) once, when the minute came. (Qt tells it the tip again at each hiding into
# the tray, so the count starts here.)
dbus-monitor --session "type='signal',interface='org.kde.StatusNotifierItem',member='NewToolTip'" \
    >"$W/newtooltip.log" 2>&1 &
_PIDS+=($!)
sleep 0.5
age=$(ps -o etimes= -p "$TEMPIK_PID")
minute=$(((age + 3) / 60 + 1)) # not one that turns while the count starts
wait_for 130 bash -c "[ \"\$(ps -o etimes= -p $TEMPIK_PID)\" -ge $((minute * 60 + 2)) ]" ||
    die "the program is not running"
tip_is_true
[[ "$(sni tooltip)" = *": 0 h $minute min" ]] || die "tooltip \"$(sni tooltip)\" at minute $minute"
told=$(grep -c "member=NewToolTip" "$W/newtooltip.log" || true)
[ "$told" = 1 ] || die "the host was told of $told new tips in a minute and 2 s, not 1"

let_the_run_count "$TEMPIK_PID"
sni click "Ukončit program"
answer_box Varování Return
wait_exit 10
expect_runs_saved "000 : 23 : 59 : 50" 2
[ "$(data_lines Historie.txt | sed -n 2p)" = "older run" ] || die "the older history was lost"
echo "PASS"
