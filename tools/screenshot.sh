#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot that the software centres show (desktop/example.tempik.tempik.metainfo.xml):
# the real program on a private X server with a tray, a data folder after a few weeks of use,
# its window brought up from the tray icon on the "Hodiny" tab and captured with ImageMagick.
# Use: tools/screenshot.sh <tempik binary> [output.png]
TEMPIK_SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
export TEMPIK_SOURCE_DIR
out=$(readlink -f "${2:-$TEMPIK_SOURCE_DIR/desktop/screenshots/hlavni-okno.png}")
source "$TEMPIK_SOURCE_DIR/tests/whole/lib.sh"
whole_init "$1"
start_desktop
after_first_run "012 : 03 : 20 : 45" \
    "15.12.2026---07:58:12 ||| 15.12.2026---17:41:03 ||| 012 : 03 : 20 : 45 ||| 000 : 09 : 42 : 51"

start_tempik env LC_ALL=cs_CZ.UTF-8 "$W/app/tempik" # the calendar in Czech
wait_for 10 tray_icon || die "no tray icon"
click_tray "$(tray_icon)"
wait_for 10 main_window || die "the tray icon brought up no window"
xdotool mousemove 1000 10 # no pointer or tooltip over the window
sleep 3                   # a few clock ticks: the hands and the run counters move on
import -window "$(main_window)" "$out" || die "no screenshot"
kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "$out"
