# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Harness of the whole-program tests: the real binary on a private X server (Xvfb) with a
# window manager (openbox) and a tray host (trayer), a private session bus, optionally a
# private "system" bus with a logind mock and a PulseAudio server with a null sink.
#
# Use:  source "$(dirname "$0")/lib.sh"; whole_init "$1"; start_desktop; start_tempik; ...
# Every process started here is ended by its PID when the script exits.

set -euo pipefail

W=""            # the test's own folder: app/tempik, app/Data, logs, screenshots
TEMPIK_PID=""
_PIDS=()

die() {
    echo "FAIL: $*" >&2
    [ -n "$W" ] && [ -f "$W/tempik.log" ] && { echo "--- tempik.log" >&2; tail -20 "$W/tempik.log" >&2; }
    exit 1
}

_cleanup() {
    local pid
    for ((i = ${#_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${_PIDS[$i]}
        kill "$pid" 2>/dev/null || true
    done
    sleep 0.3
    for pid in "${_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    if [ -n "$W" ] && [ -z "${KEEP_WHOLE:-}" ]; then rm -rf "$W"; fi
}

# whole_init <tempik binary>: a fresh folder with a copy of the binary, its sound and chart
# modules and the shipped data.
whole_init() {
    local bin=$1
    W=$(mktemp -d /tmp/tempik-whole.XXXXXX)
    trap _cleanup EXIT
    mkdir -p "$W/app/Data/Skiny" "$W/shots" "$W/runtime"
    chmod 700 "$W/runtime"
    cp "$bin" "$W/app/tempik"
    # The modules the program loads from beside itself when an alarm rings or the chart opens.
    mkdir -p "$W/app/modules"
    cp "$(dirname "$bin")/modules/tempik-sound.so" "$(dirname "$bin")/modules/tempik-graf.so" \
        "$W/app/modules/"
    cp "$TEMPIK_SOURCE_DIR/Data/Skiny/Hodiny.bmp" "$W/app/Data/Skiny/"
    cp "$TEMPIK_SOURCE_DIR/Data/Alarm.mid" "$TEMPIK_SOURCE_DIR/Data/Help.html" "$W/app/Data/"
    export XDG_RUNTIME_DIR="$W/runtime" HOME="$W" LC_ALL=C.UTF-8
    export XDG_CONFIG_DIRS="$W/xdg" XDG_CONFIG_HOME="$W/config"
    unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS PULSE_SERVER
    export QT_QPA_PLATFORM=xcb
    export NO_AT_BRIDGE=1 # GTK tray hosts without the accessibility bus
}

# wait_for <seconds> <command...>: polls the command every 0.1 s.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}

_bg() { # start a background process and remember its PID
    "$@" &
    _PIDS+=($!)
}

# The private buses start the system's services on demand, except a notification service:
# a test has one only when it starts one (start_notifications).
_bus_config() {
    local conf="$W/dbus/bus.conf"
    [ -f "$conf" ] && { echo "$conf"; return; }
    mkdir -p "$W/dbus/services"
    printf '[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=/bin/false\n' \
        >"$W/dbus/services/org.freedesktop.Notifications.service"
    cat >"$conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$W/dbus</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$W/dbus/services</servicedir>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    echo "$conf"
}

# start_bus <variable>: a private bus; its address goes into the named variable.
start_bus() {
    local var=$1 fifo="$W/$1.addr" conf
    conf=$(_bus_config)
    dbus-daemon --config-file="$conf" --nofork --nopidfile --print-address=3 3>"$fifo" 2>>"$W/dbus.log" &
    _PIDS+=($!)
    wait_for 10 test -s "$fifo" || die "no D-Bus daemon"
    export "$var=$(head -n1 "$fifo")"
}

# start_desktop [trayer|xfce|none]: Xvfb on a free display, openbox, a session bus and a tray
# host: trayer (XEmbed, the default), xfce4-panel's systray (StatusNotifier and XEmbed), or
# none at all.
start_desktop() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$W/display" 2>"$W/xvfb.log" &
    _PIDS+=($!)
    wait_for 10 test -s "$W/display" || die "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$W/display")"
    start_bus DBUS_SESSION_BUS_ADDRESS
    start_window_manager
    case "${1:-trayer}" in
    trayer) start_trayer ;;
    xfce) start_xfce_panel ;;
    none) ;;
    esac
}

# start_window_manager: openbox on the test's display. One that ends before it manages the
# screen (seen once on a loaded machine, the screen still unmanaged after 30 s) is started
# again; the logs tell why when none comes up.
start_window_manager() {
    local attempt pid end
    for attempt in 1 2 3; do
        _bg openbox --sm-disable >>"$W/openbox.log" 2>&1
        pid=${_PIDS[-1]}
        end=$((SECONDS + 30))
        until wmctrl -m >/dev/null 2>&1; do
            if ! kill -0 "$pid" 2>/dev/null || [ $SECONDS -ge $end ]; then
                kill "$pid" 2>/dev/null || true
                echo "openbox (attempt $attempt) did not manage the screen" >>"$W/openbox.log"
                continue 2
            fi
            sleep 0.1
        done
        return 0
    done
    die "no window manager: $(tail -5 "$W/openbox.log") / Xvfb: $(tail -3 "$W/xvfb.log")"
}

start_trayer() {
    _bg trayer --edge bottom --align right --widthtype pixel --width 120 --height 24 \
        --SetDockType true --transparent false >"$W/trayer.log" 2>&1
    wait_for 10 xwininfo -name panel || die "no tray"
}

# start_xfce_panel: one xfce4-panel at the bottom with only its systray plugin, which is the
# session's StatusNotifier watcher and host.
start_xfce_panel() {
    local conf="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$conf"
    cat >"$conf/xfce4-panel.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=512;y=755"/>
      <property name="length" type="uint" value="30"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
    _bg xfce4-panel --disable-wm-check >"$W/xfce4-panel.log" 2>&1
    wait_for 15 sni_watcher_ready || die "xfce4-panel is no StatusNotifier host"
}

# sni_watcher_ready: the session's StatusNotifier watcher runs and has a host.
sni_watcher_ready() {
    gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher \
        IsStatusNotifierHostRegistered 2>/dev/null | grep -q true
}

# start_logind_mock: a private system bus with python3-dbusmock's logind.
start_logind_mock() {
    start_bus DBUS_SYSTEM_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS /usr/bin/python3 -m dbusmock --template logind \
        -l "$W/logind.log" >"$W/logind.out" 2>&1 &
    _PIDS+=($!)
    wait_for 10 dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --print-reply \
        --dest=org.freedesktop.login1 /org/freedesktop/login1 \
        org.freedesktop.DBus.Peer.Ping || die "logind mock did not start"
}

# hold_inhibitor <what> <who> <why> <mode>: a program that holds a logind inhibitor (on the
# mock of start_logind_mock) until the test ends.
hold_inhibitor() {
    _bg /usr/bin/python3 -c '
import dbus, sys, time
bus = dbus.bus.BusConnection(sys.argv[1])
manager = dbus.Interface(bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1"),
                         "org.freedesktop.login1.Manager")
held = manager.Inhibit(*sys.argv[2:6])
print("held", flush=True)
time.sleep(3600)' "$DBUS_SYSTEM_BUS_ADDRESS" "$@" >"$W/inhibitor.log" 2>&1
    wait_for 10 grep -q held "$W/inhibitor.log" || die "no inhibitor: $(cat "$W/inhibitor.log")"
}

# start_notifications: the notification daemon dunst on the private session bus and display,
# and a log of the notifications' calls and signals on that bus ($W/notifications.log).
NOTIFY_PID=""
start_notifications() {
    _bg dbus-monitor "interface='org.freedesktop.Notifications'" >"$W/notifications.log" 2>&1
    _bg dunst >"$W/dunst.log" 2>&1
    NOTIFY_PID=$!
    wait_for 10 dunstctl is-paused || die "no notification daemon"
}
stop_notifications() {
    kill "$NOTIFY_PID"
    wait "$NOTIFY_PID" 2>/dev/null || true
}

# notices: one line per notification asked for: "summary" | "body" as dbus-monitor quotes them.
notices() {
    awk '/member=Notify$/ {n = 0; grab = 1; next}
         grab && /^   (string|uint32)/ {
             n++; sub(/^   [a-z0-9]+ /, "")
             if (n == 4) summary = $0
             if (n == 5) { print summary " | " $0; grab = 0 }
         }' "$W/notifications.log"
}
# logged_at_least <n> <member>: the notification log holds n calls or signals of that name.
logged_at_least() { [ "$(grep -c "member=$2\$" "$W/notifications.log" || true)" -ge "$1" ]; }

# start_pulse: a PulseAudio server with the null sink "tempik_null" as its default sink.
start_pulse() {
    mkdir -p "$W/pulse"
    cat >"$W/pulse/default.pa" <<PA
load-module module-null-sink sink_name=tempik_null rate=44100
load-module module-native-protocol-unix socket=$W/pulse/native auth-anonymous=1
set-default-sink tempik_null
PA
    _bg pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --disable-shm=yes -F "$W/pulse/default.pa" >"$W/pulse.log" 2>&1
    export PULSE_SERVER="unix:$W/pulse/native"
    wait_for 10 pactl info || die "PulseAudio did not start"
}

# record_sink <wav>: records the null sink's monitor until stop_recording.
RECORD_PID=""
record_sink() {
    parecord --device=tempik_null.monitor --file-format=wav "$1" &
    RECORD_PID=$!
    _PIDS+=($RECORD_PID)
}
stop_recording() {
    [ -n "$RECORD_PID" ] && kill -INT "$RECORD_PID" 2>/dev/null || true
    wait "$RECORD_PID" 2>/dev/null || true
}

# peak_amplitude <wav>: sox's maximum amplitude of the recording.
peak_amplitude() { sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'; }

# start_tempik [command...]: starts the program (default: the copy in $W/app).
start_tempik() {
    if [ $# -eq 0 ]; then set -- "$W/app/tempik"; fi
    "$@" >"$W/tempik.log" 2>&1 &
    TEMPIK_PID=$!
    _PIDS+=($TEMPIK_PID)
}

# wait_exit <seconds>: waits for the program to end; fails when it does not.
wait_exit() {
    wait_for "$1" bash -c "! kill -0 $TEMPIK_PID" || die "the program did not end"
    wait "$TEMPIK_PID" 2>/dev/null || true
}

# Windows of the program by title; the main window is the one 453 pixels wide.
_windows() { xdotool search --onlyvisible --pid "$TEMPIK_PID" --name "$1" 2>/dev/null || true; }
_width() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {print $2}'; }
main_window() {
    local w
    for w in $(_windows '^Tempik 2\.1$'); do [ "$(_width "$w")" = 453 ] && { echo "$w"; return 0; }; done
    return 1
}
box_window() {
    local w
    local width
    for w in $(_windows "^$1\$"); do
        width=$(_width "$w")
        # neither the main window nor the tray icon's own small window
        [ -n "$width" ] && [ "$width" != 453 ] && [ "$width" -gt 64 ] && { echo "$w"; return 0; }
    done
    return 1
}

# tray_icon: the X window of the program's icon docked in trayer, empty when none.
tray_icon() {
    local id
    id=$(xwininfo -name panel -tree 2>/dev/null | awk '/"Tempik 2.1"/ {print $1; exit}')
    [ -n "$id" ] && echo "$id"
}

# window_origin <id>: prints "X Y" of the window's client area on the screen.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# click_in <window> <x> <y>: a left click at x,y of the window's client area.
click_in() {
    local origin
    origin=$(window_origin "$1")
    xdotool mousemove $(( ${origin% *} + $2 )) $(( ${origin#* } + $3 )) click 1
}

# click_tray [button]: a click on the middle of the tray icon.
click_tray() {
    local icon=$1 button=${2:-1} origin size
    origin=$(window_origin "$icon")
    size=$(xwininfo -id "$icon" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    xdotool mousemove $(( ${origin% *} + ${size% *} / 2 )) $(( ${origin#* } + ${size#* } / 2 )) \
        click "$button"
}

# screenshot <name>: the whole screen into $TEMPIK_BINARY_DIR/whole-shots/<test>-<name>.png
screenshot() {
    local dir="${TEMPIK_BINARY_DIR:-$W}/whole-shots"
    mkdir -p "$dir"
    import -window root "$dir/$(basename "$0" .sh)-$1.png" 2>/dev/null || true
}

# answer_box <title> [key]: waits for a box with that title and answers it with a key.
answer_box() {
    local title=$1 key=${2:-Return} win
    wait_for 15 box_window "$title" || die "no box \"$title\""
    win=$(box_window "$title")
    xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus "$win" || true
    sleep 0.2
    xdotool key "$key"
    wait_for 10 bash -c "! xwininfo -id $win 2>/dev/null | grep -q IsViewable" || true
}

# data_lines <file>: the file of the data folder, CR LF removed.
data_lines() { tr -d '\r' <"$W/app/Data/$1"; }

# after_first_run <total> [history line]: the data folder as a finished first run leaves it,
# so the program starts silently and hidden.
after_first_run() {
    local data=$W/app/Data
    printf '%s\r\n' "$data/Skiny/Hodiny.bmp" "$data/Alarm.mid" "$1" "False" >"$data/Tempik.dat"
    if [ -n "${2:-}" ]; then printf '%s\r\n' "$2" >"$data/Historie.txt"; else : >"$data/Historie.txt"; fi
    : >"$data/Stopky.txt"
}

# arm_countdown <window> <tab index> <h:mm:ss> [nopress]: on the "Alarm" (2) or "Vypínač PC"
# (3) tab, picks the countdown mode, types the duration and presses "Zapnout časovač" (not with
# nopress).
arm_countdown() {
    local win=$1 tab=$2 duration=$3 i
    click_in "$win" 17 28 # the first tab; the tab bar then has the focus
    for ((i = 0; i < tab; i++)); do xdotool key Right; done
    sleep 0.3
    click_in "$win" 18 101 # "... pomocí časovače"
    sleep 0.3
    click_in "$win" 270 139 # the duration
    xdotool key ctrl+a
    xdotool type --delay 50 "$duration"
    [ "${4:-}" = nopress ] && return
    click_in "$win" 386 139 # "Zapnout časovač"
    sleep 0.3
}

# close_to_tray <window>: the title bar's close button; the window must hide into the tray.
close_to_tray() {
    wmctrl -i -c "$1"
    wait_for 5 bash -c "! xwininfo -id $1 | grep -q IsViewable" || die "the close button did not hide the window"
    wait_for 5 tray_icon || die "hiding put no icon into the tray"
}

# expect_sound <wav> <loud|silent> <what went wrong>: the recording's peak above 0.01, or
# below 0.001.
expect_sound() {
    local peak test='p > 0.01'
    peak=$(peak_amplitude "$1")
    [ "$2" = silent ] && test='p < 0.001'
    awk -v p="$peak" "BEGIN { exit !($test) }" || die "$3 (peak $peak)"
}

# let_the_run_count <pid>: a program ended within its first second saves a run of 0 s; a
# story that checks the saved run waits until the program has lived two seconds.
let_the_run_count() {
    wait_for 10 bash -c "[ \"\$(ps -o etimes= -p $1)\" -ge 2 ]" || die "the program is not running"
}

# expect_runs_saved <saved total> <history lines>: after the program ended, the history has
# that many lines, and the settings hold the saved total plus the run of the newest line,
# which carries both.
expect_runs_saved() {
    local saved=$1 lines=$2 total run run_seconds expected
    [ "$(data_lines Historie.txt | wc -l)" = "$lines" ] ||
        die "$(data_lines Historie.txt | wc -l) history lines, not $lines"
    total=$(data_lines Tempik.dat | sed -n 3p)
    run=$(data_lines Historie.txt | head -n1 | awk -F' [|][|][|] ' '{print $4}')
    run_seconds=$(echo "$run" | awk -F' : ' '{print (($1 * 24 + $2) * 60 + $3) * 60 + $4}')
    [ "$run_seconds" -ge 1 ] || die "the run was not counted ($run)"
    expected=$(echo "$saved" | awk -F' : ' -v r="$run_seconds" '{ t = (($1 * 24 + $2) * 60 + $3) * 60 + $4 + r;
        printf "%03d : %02d : %02d : %02d", int(t / 86400), int(t % 86400 / 3600), int(t % 3600 / 60), t % 60 }')
    [ "$total" = "$expected" ] || die "the total is $total, not $expected after a run of $run"
    data_lines Historie.txt | head -n1 | grep -q " ||| $total ||| $run\$" ||
        die "the history line does not carry the total and the run"
}

# use_locale <name> [LANGUAGE]: the session's language, e.g. cs_CZ.UTF-8. A locale the machine
# lacks is generated when the test runs as root; without it glibc falls back to C, while Qt
# still takes the language from the variables.
use_locale() {
    if ! locale -a | grep -qixF "${1%.UTF-8}.utf8" && [ "$(id -u)" = 0 ] && [ -f /etc/locale.gen ]; then
        sed -i "s/^# *\\($1 UTF-8\\)/\\1/" /etc/locale.gen
        locale-gen >/dev/null
    fi
    export LC_ALL=$1 LANG=$1
    if [ -n "${2:-}" ]; then export LANGUAGE=$2; else unset LANGUAGE; fi
}

# ts_translations <language> <source text>: each finished translation of that source text in
# translations/tempik_<language>.ts, once, its "&" marks removed; nothing when it has none.
ts_translations() {
    /usr/bin/python3 - "$TEMPIK_SOURCE_DIR/translations/tempik_$1.ts" "$2" <<'PY'
import sys
import xml.etree.ElementTree as ET
found = []
for message in ET.parse(sys.argv[1]).iter("message"):
    translation = message.find("translation")
    if message.findtext("source") != sys.argv[2] or translation is None or \
            translation.get("type") in ("unfinished", "vanished", "obsolete"):
        continue
    text = (translation.text or "").replace("&&", "\0").replace("&", "").replace("\0", "&")
    if text and text not in found:
        found.append(text)
if found:
    print("\n".join(found))
PY
}

# What a screen reader reads of the program through the accessibility bus (see atspi.py).
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@"; }
selected_is() { [ "$(atspi selected 2>/dev/null)" = "$1" ]; }
focused_is() { [ "$(atspi focused 2>/dev/null)" = "$1" ]; }
has_window() { atspi windows 2>/dev/null | grep -qxF "$1"; }
lacks_window() { ! has_window "$1"; }

# start_read_tempik: the program with the accessibility bus on, its window brought up from
# the tray (into $win) and read on the bus. The bus of the accessibility services comes
# with the program's first call and ends with the test.
win=""
start_read_tempik() {
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_tempik
    wait_for 10 tray_icon || die "no tray icon"
    show_window_to_read
}

# show_window_to_read: the running program's window, brought up from the tray, read over the
# accessibility bus (started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1); sets $win.
show_window_to_read() {
    local a11y_pid
    click_tray "$(tray_icon)"
    wait_for 10 main_window || die "the tray icon brings up no window"
    win=$(main_window)
    wait_for 20 atspi selected || die "the program is not on the accessibility bus: $(atspi windows 2>&1)"
    a11y_pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.a11y.Bus | tr -dc '0-9')
    [ -n "$a11y_pid" ] && _PIDS+=("$a11y_pid")
    return 0
}

# read_menu <file> <key> <command...>: the command opens a popup menu, and the key, pressed
# until an item takes the focus, walks into it; the file gets "role|name" of its items
# (atspi.py menu). The menu stays open, on the item the key reached.
read_menu() {
    local file=$1 key=$2 try
    shift 2
    atspi menu 30 >"$file" 2>&1 &
    _PIDS+=($!)
    wait_for 10 grep -q listening "$file" || die "no listener on the accessibility bus: $(cat "$file")"
    sleep 0.5 # the program learns of a new listener by a signal of the bus
    "$@"
    for try in 1 2 3 4 5; do
        xdotool key "$key"
        wait_for 3 grep -q '^menu item|' "$file" && return 0
    done
    die "no menu is read: $(cat "$file")"
}
