#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Native Wayland: sway (headless) with waybar's tray, run as an unprivileged user as sway
# demands. A start before the tray shows the window; the tray that appears takes it; the
# menu's "Zobrazit" brings it back; a window brought up while another program has the focus
# gets the focus or asks for attention, and never takes the focus back from a window the user
# turned to after it; no window of ours is tiled over the screen; the run is saved whole.
source "$(dirname "$0")/lib.sh"
whole_init "$1"

# sway refuses root: everything of the desktop and the program runs as a plain user.
AS_USER=()
if [ "$(id -u)" = 0 ]; then
    user=tempiktest
    id "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" ||
        id "$user" >/dev/null 2>&1 || die "no user to run sway as"
    AS_USER=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups --)
fi
unset DISPLAY
export QT_QPA_PLATFORM=wayland
after_first_run "000 : 01 : 00 : 00" "older run"
mkdir -p "$W/app2" "$W/config/waybar"
cp -a "$W/app/tempik" "$W/app/modules" "$W/app2/" # a copy on a fresh data folder: its first start
mkdir -p "$W/app2/Data/Skiny" && cp "$W/app/Data/Skiny/Hodiny.bmp" "$W/app2/Data/Skiny/"
echo '{"position": "bottom", "height": 26, "modules-right": ["tray"]}' >"$W/config/waybar/config"
: >"$W/config/waybar/style.css"
printf 'xwayland disable\noutput HEADLESS-1 resolution 1024x768\n' >"$W/sway.conf"
# A sanitizer build's reports: the plain user writes them into the test's folder, and they
# are handed on to where the run of the tests looks for them.
reports_dir=""
if [[ "${ASAN_OPTIONS:-}" =~ log_path=([^:]*) ]]; then
    reports_dir=$(dirname "${BASH_REMATCH[1]}")
    mkdir -p "$W/sanitize"
    ASAN_OPTIONS=${ASAN_OPTIONS//$reports_dir/$W/sanitize}
    UBSAN_OPTIONS=${UBSAN_OPTIONS//$reports_dir/$W/sanitize}
    if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
        cp "${BASH_REMATCH[1]}" "$W/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS//${BASH_REMATCH[1]}/$W/lsan.supp}
    fi
fi
hand_on_reports() { [ -z "$reports_dir" ] || cp "$W"/sanitize/* "$reports_dir"/ 2>/dev/null || true; }
[ ${#AS_USER[@]} = 0 ] || chown -R "$user:" "$W"
chmod 755 "$W"

WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${AS_USER[@]}" sway -c "$W/sway.conf" >"$W/sway.log" 2>&1 &
_PIDS+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/wayland-1" || die "sway did not start"
export WAYLAND_DISPLAY=wayland-1 SWAYSOCK
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
"${AS_USER[@]}" dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$W/bus.addr" &
_PIDS+=($!)
wait_for 10 test -s "$W/bus.addr" || die "no D-Bus daemon"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$W/bus.addr")

as_user() { timeout 10 "${AS_USER[@]}" "$@"; }
sni() { SNI_PID=$TEMPIK_PID as_user /usr/bin/python3 "$(dirname "$0")/sni.py" "$@"; }
items_are() { [ "$(sni count)" = "$1" ]; }
# views [pid]: "pid floating|tiled focused|- urgent|-" for each window on the screen.
views() {
    as_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node, floating):
    if node.get("pid") and node.get("type") in ("con", "floating_con"):
        print(node["pid"], "floating" if floating else "tiled",
              "focused" if node.get("focused") else "-", "urgent" if node.get("urgent") else "-")
    for child in node.get("nodes", []): walk(child, floating)
    for child in node.get("floating_nodes", []): walk(child, True)
walk(json.load(sys.stdin), False)' | awk -v pid="${1:-}" 'pid == "" || $1 == pid'
}
shown() { [ -n "$(views "$1")" ]; }
focused() { views "$1" | grep -q ' focused '; }
none_tiled() { ! views | grep -q ' tiled '; }

# No tray yet: the hidden start shows the window, floating, with the focus.
"${AS_USER[@]}" "$W/app/tempik" >"$W/tempik.log" 2>&1 &
TEMPIK_PID=$!
_PIDS+=($TEMPIK_PID)
wait_for 10 shown "$TEMPIK_PID" || die "a start without a tray shows no window"
wait_for 3 focused "$TEMPIK_PID" || die "the window has no focus: $(views)"
none_tiled || die "a window is tiled: $(views)"

# The tray appears: the window goes into it.
"${AS_USER[@]}" waybar >"$W/waybar.log" 2>&1 &
_PIDS+=($!)
wait_for 10 items_are 1 || die "the icon does not reach waybar's tray"
hidden() { ! shown "$1"; }
wait_for 5 hidden "$TEMPIK_PID" || die "the window stays out of the tray that appeared"
[ "$(sni menu | paste -sd '|')" = "Zobrazit|-|Ukončit program" ] || die "menu: $(sni menu | paste -sd '|')"
sni click Zobrazit
wait_for 10 shown "$TEMPIK_PID" || die "\"Zobrazit\" shows no window"
wait_for 3 focused "$TEMPIK_PID" || die "the window from the tray has no focus: $(views)"
none_tiled || die "a window is tiled: $(views)"

# Another program takes the focus (the first-run notice of a copy on its own data folder).
"${AS_USER[@]}" "$W/app2/tempik" >"$W/app2.log" 2>&1 &
other=$!
_PIDS+=($other)
# sway gives the new window the focus, and our window, brought up from the tray a moment
# ago, does not take it back.
wait_for 10 shown "$other" || die "the other program's notice does not show: $(views)"
wait_for 5 focused "$other" || die "the other program's notice has no focus: $(views)"
sleep 1
focused "$other" || die "our window took the focus back from the notice: $(views)"
none_tiled || die "the first-run notice is tiled: $(views)"

# A second start on the first data folder brings its window up: focused, or asking for it.
as_user "$W/app/tempik" >"$W/second.log" 2>&1 || die "the second start failed or kept running"
brought_up() { views "$TEMPIK_PID" | grep -q -E ' (focused|urgent)'; }
end=$((SECONDS + 5))
until brought_up; do # no pause: the user below is quicker than a program's wait
    [ $SECONDS -lt $end ] || die "the window brought up neither has the focus nor asks for it: $(views)"
done
# The user at once clicks into the notice: the bring-up is over and leaves the focus there.
as_user swaymsg "[pid=$other] focus" >/dev/null
none_tiled || die "a window is tiled: $(views)"
sleep 1
focused "$other" || die "our window took the focus from the notice the user chose: $(views)"
# The other one still waits for its notice to be answered; it has nothing to save yet.
kill -KILL "$other"

let_the_run_count "$TEMPIK_PID"
kill -TERM "$TEMPIK_PID"
wait_exit 10
wait_for 10 bash -c "! kill -0 $other" || die "the other program did not end"
hand_on_reports
expect_runs_saved "000 : 01 : 00 : 00" 2
echo "PASS"
