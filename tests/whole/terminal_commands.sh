#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The alarm and the shutdown timer from the terminal. With no program running, --status says
# so (exit 3), --cancel says nothing is armed (exit 0), and tempik --alarm-in 1h starts the
# program hidden in the tray and arms its alarm; --shutdown-in arms the shutdown timer of
# the one that runs. --status shows both; the window, brought up from the tray, shows both
# tabs armed as if pressed there, and follows --cancel of each back to idle. Nothing asks
# logind to power off or restart (a mock on a private system bus).
source "$(dirname "$0")/lib.sh"
whole_init "$1"
export TZ=Europe/Prague
start_desktop
start_logind_mock
start_pulse
after_first_run "000 : 01 : 00 : 00"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 # the program the command starts inherits it

# term <arguments...>: the program's answer into $W/out and $W/err, its exit code into
# $W/rc; it must return within a few seconds.
term() {
    local start=$SECONDS
    set +e
    "$W/app/tempik" "$@" >"$W/out" 2>"$W/err" </dev/null
    echo $? >"$W/rc"
    set -e
    [ $((SECONDS - start)) -le 8 ] || die "tempik $* took $((SECONDS - start)) s"
}
rc() { cat "$W/rc"; }

term --status
[ "$(rc)" = 3 ] || die "--status with nothing running ended with $(rc)"
grep -q 'žádný program Tempik neběží' "$W/err" || die "--status does not say nothing runs: $(cat "$W/err")"
term --cancel alarm
[ "$(rc)" = 0 ] || die "--cancel with nothing running ended with $(rc): $(cat "$W/err")"
grep -q 'není co zrušit' "$W/err" || die "--cancel does not say nothing is armed: $(cat "$W/err")"
[ ! -e "$W/app/Data/Tempik.lock" ] || die "--status or --cancel started a program"

# No program runs: the command starts one, hidden in the tray, and it takes the alarm.
term --alarm-in 1h
armed_at=$(date +%s)
[ "$(rc)" = 0 ] || die "--alarm-in with nothing running ended with $(rc): $(cat "$W/err")"
TEMPIK_PID=$(head -n1 "$W/app/Data/Tempik.lock")
_PIDS+=("$TEMPIK_PID")
[ "$(ps -o comm= -p "$TEMPIK_PID")" = tempik ] || die "no program holds the data folder"
[ "$(ps -o sid= -p "$TEMPIK_PID" | tr -d ' ')" = "$TEMPIK_PID" ] || die "the program started is not in a session of its own"
wait_for 10 tray_icon || die "the program started by the command shows no tray icon"
! main_window >/dev/null || die "the program started by the command shows its window"
[ ! -s "$W/out" ] || die "the command printed $(cat "$W/out")"

term --shutdown-in 2h --action reboot
[ "$(rc)" = 0 ] || die "--shutdown-in ended with $(rc): $(cat "$W/err")"

# status_has <python condition on s, the JSON status>
status_has() {
    term --status --format json
    [ "$(rc)" = 0 ] || return 1
    /usr/bin/python3 - "$W/out" "$armed_at" "$1" <<'PY'
import datetime, json, sys
s = json.load(open(sys.argv[1]))
armed = int(sys.argv[2])
at = lambda t: datetime.datetime.fromisoformat(t).timestamp() - armed
sys.exit(0 if eval("(" + sys.argv[3] + ")") else 1)
PY
}
status_has 's["alarm"] and abs(at(s["alarm"]["at"]) - 3600) <= 5 and s["shutdown"] and
    abs(at(s["shutdown"]["at"]) - 7200) <= 15 and s["shutdown"]["action"] == "reboot"' ||
    die "--status does not show the alarm and the restart: $(cat "$W/out") $(cat "$W/err")"
term --status
grep -q '^Budík: zazvoní ' "$W/out" && grep -q '^Časovač vypnutí: restartuje počítač ' "$W/out" ||
    die "the status for people: $(cat "$W/out")"

# The window, brought up from the tray, shows both armed as the commands left them.
show_window_to_read

# tab <index> <name>: "Alarm" is the third tab, "Vypínač PC" the fourth.
tab() {
    local i
    click_in "$win" 17 28 # the first tab; the tab bar then has the focus
    for ((i = 0; i < $1; i++)); do xdotool key Right; done
    wait_for 5 selected_is "$2" || die "\"$2\" is not the selected tab but \"$(atspi selected)\""
}
# Read whole before grep looks: grep -q would end the reader early, which pipefail takes for
# a failure.
shows() { grep -qxF "$1" <<<"$(atspi showing 2>/dev/null)"; }
lacks() { ! shows "$1"; }

tab 2 Alarm
wait_for 5 shows "push button|Zrušit časovač" && shows "label|Do spuštění alarmu zbývá:" &&
    shows "radio button|Zapnout pomocí časovače|checked" ||
    die "the \"Alarm\" tab is not armed by a countdown: $(atspi showing)"
tab 3 "Vypínač PC"
wait_for 5 shows "push button|Zrušit časovač" && shows "label|Do vypnutí počítače zbývá:" &&
    shows "radio button|Vypnout pomocí časovače|checked" ||
    die "the \"Vypínač PC\" tab is not armed by a countdown: $(atspi showing)"
screenshot armed

# --cancel of each: the tab on the screen goes back to idle, the other stays as it was.
term --cancel shutdown
[ "$(rc)" = 0 ] || die "--cancel shutdown ended with $(rc): $(cat "$W/err")"
wait_for 5 shows "push button|Zapnout časovač" && lacks "label|Do vypnutí počítače zbývá:" ||
    die "the \"Vypínač PC\" tab does not follow --cancel: $(atspi showing)"
tab 2 Alarm
shows "push button|Zrušit časovač" || die "--cancel shutdown cancelled the alarm: $(atspi showing)"
term --cancel alarm
[ "$(rc)" = 0 ] || die "--cancel alarm ended with $(rc): $(cat "$W/err")"
wait_for 5 shows "push button|Zapnout časovač" && lacks "label|Do spuštění alarmu zbývá:" ||
    die "the \"Alarm\" tab does not follow --cancel: $(atspi showing)"
screenshot cancelled
status_has 's["alarm"] is None and s["shutdown"] is None' ||
    die "--status after --cancel: $(cat "$W/out") $(cat "$W/err")"

! grep -q -E ' (PowerOff|Reboot|TerminateSession|TerminateUser) ' "$W/logind.log" ||
    die "a command asked logind to end the session: $(cat "$W/logind.log")"
let_the_run_count "$TEMPIK_PID"
term --quit
[ "$(rc)" = 0 ] || die "--quit ended with $(rc): $(cat "$W/err")"
wait_exit 5
expect_runs_saved "000 : 01 : 00 : 00" 1
echo "PASS"
