#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as scripts/run.sh builds it, started on a desktop with a tray (Xvfb, openbox,
# trayer) and a fresh copy of the files that ship: a first start whose notices are answered, a
# second start hidden in the tray, and SIGTERM ending each with one history line.
# Usage: .ci/smoke.sh <tempik binary>
here=$(cd "$(dirname "$0")" && pwd)
export TEMPIK_SOURCE_DIR=${TEMPIK_SOURCE_DIR:-$(cd "$here/.." && pwd)}
source "$TEMPIK_SOURCE_DIR/tests/whole/lib.sh"
[ -x "${1:-}" ] || die "no program to start: ${1:-<none>}"
whole_init "$1"
start_desktop
start_logind_mock
history_lines() { data_lines Historie.txt | wc -l; }

start_tempik
answer_box "Tempik 2.1" # Stopky.txt will be created
answer_box "Tempik 2.1" # first run: add to autostart
wait_for 10 main_window || die "the first start shows no window"
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(history_lines)" = 1 ] || die "the first start left $(history_lines) history lines, not 1"

start_tempik
wait_for 15 tray_icon || die "the second start puts no icon into the tray"
[ -z "$(main_window || true)" ] || die "the second start shows a window"
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(history_lines)" = 2 ] || die "the second start left $(($(history_lines) - 1)) history lines, not 1"
echo "PASS: the run command's program starts, docks in the tray and ends on SIGTERM"
