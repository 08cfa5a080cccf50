#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A Qt platform with no X server behind it (offscreen; minimal and Wayland are the same to
# the program): it starts, runs and ends as anywhere else, touching no X11 (which crashed it),
# on --quit and on SIGTERM alike, and saves its runs.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
after_first_run "000 : 01 : 00 : 00"
unset DISPLAY
export QT_QPA_PLATFORM=offscreen

channel_open() { compgen -G "$XDG_RUNTIME_DIR/tempik-*.socket" >/dev/null; }

start_tempik
wait_for 10 channel_open || die "the program does not run under offscreen: $(cat "$W/tempik.log")"
let_the_run_count "$TEMPIK_PID"
"$W/app/tempik" --quit || die "--quit ended with $?"
wait_exit 5
expect_runs_saved "000 : 01 : 00 : 00" 1

saved=$(data_lines Tempik.dat | sed -n 3p)
start_tempik
wait_for 10 channel_open || die "the second start does not run under offscreen"
let_the_run_count "$TEMPIK_PID"
kill -TERM "$TEMPIK_PID"
wait_exit 10
expect_runs_saved "$saved" 2
! grep -qi 'segmentation\|xcb\|x11' "$W/tempik.log" || die "the program speaks of X11: $(cat "$W/tempik.log")"
