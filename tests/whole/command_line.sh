#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line: --help and --version answer in the session's language with no display,
# and touch no file; an unknown option is an error with the usage; --quit with nothing
# running says so; --show brings up the window of the program that runs, and starts one shown
# when none does; --quit ends it with its exit save and returns once it has.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
after_first_run "000 : 01 : 00 : 00"

# Missing folders (.local, config) must stay missing: find's complaint about them is dropped.
everything() { { find "$W/app/Data" "$W/runtime" "$W/.local" "$W/config" -printf '%p %s %T@\n' 2>/dev/null || true; } | sort; }
before=$(everything)
# answer <language variables...> -- <arguments...>: the program's output and exit code, run
# with no display at all.
answer() {
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE "${vars[@]}" "$W/app/tempik" "$@" >"$W/out" 2>"$W/err"
    echo $? >"$W/rc"
    set -e
}

answer LC_ALL=C.UTF-8 -- --help
[ "$(cat "$W/rc")" = 0 ] || die "--help ended with $(cat "$W/rc"): $(cat "$W/err")"
grep -q -- '--show' "$W/out" && grep -q -- '--quit' "$W/out" || die "--help lists no options: $(cat "$W/out")"
grep -q 'Vypíše tuto nápovědu a skončí.' "$W/out" || die "--help in a C session is not Czech: $(cat "$W/out")"
! grep -q -- '-platform' "$W/out" || die "--help lists Qt's own options"

answer LC_ALL=de_DE.UTF-8 -- -h
[ "$(cat "$W/rc")" = 0 ] || die "-h ended with $(cat "$W/rc")"
grep -q 'Gibt diese Hilfe aus und beendet sich.' "$W/out" && grep -q 'Optionen:' "$W/out" ||
    die "--help in a German session is not German: $(cat "$W/out")"

answer LC_ALL=C.UTF-8 LANGUAGE=fr:en -- --help
grep -q 'Prints this help and exits.' "$W/out" || die "LANGUAGE=fr:en does not give English: $(cat "$W/out")"

answer LC_ALL=en_GB.UTF-8 -- --version
[ "$(cat "$W/rc")" = 0 ] && [ "$(cat "$W/out")" = "Tempik 2.1" ] || die "--version printed $(cat "$W/out") ($(cat "$W/rc"))"

answer LC_ALL=en_GB.UTF-8 -- --frobnicate
[ "$(cat "$W/rc")" = 2 ] || die "an unknown option ended with $(cat "$W/rc")"
head -n1 "$W/err" | grep -q "^tempik: .*frobnicate" || die "no one-line error: $(cat "$W/err")"
grep -q -- '--quit' "$W/err" || die "an unknown option prints no usage"
[ ! -s "$W/out" ] || die "an unknown option printed on stdout"

[ "$(everything)" = "$before" ] || die "the answers touched files: $(diff <(echo "$before") <(everything))"

# Nothing runs yet: --quit says so and leaves every file as it was (it only tries the lock).
files() { { find "$W/app/Data" "$W/runtime" "$W/.local" "$W/config" -type f -printf '%p %s %T@\n' 2>/dev/null || true; } | sort; }
before=$(files)
answer LC_ALL=C.UTF-8 -- --quit
[ "$(cat "$W/rc")" = 0 ] || die "--quit with nothing running ended with $(cat "$W/rc")"
grep -q 'žádný program Tempik neběží' "$W/err" || die "--quit does not say nothing runs: $(cat "$W/err")"
[ "$(files)" = "$before" ] || die "--quit touched files: $(diff <(echo "$before") <(files))"

start_desktop
start_tempik
wait_for 10 tray_icon || die "the program shows no tray icon"
! main_window >/dev/null || die "a start without arguments shows the window"
let_the_run_count "$TEMPIK_PID"

"$W/app/tempik" --show >"$W/show.log" 2>&1 || die "--show ended with $?"
wait_for 5 main_window >/dev/null || die "--show does not bring up the window"
screenshot shown

"$W/app/tempik" --quit >"$W/quit.log" 2>&1 || die "--quit ended with $?: $(cat "$W/quit.log")"
# --quit returns once the program has let the folder go: it has ended and saved.
! kill -0 "$TEMPIK_PID" 2>/dev/null || ps -o stat= -p "$TEMPIK_PID" | grep -q Z ||
    die "--quit returned while the program still runs"
wait_exit 5
expect_runs_saved "000 : 01 : 00 : 00" 1

# --show with nothing running starts the program with its window shown.
saved=$(data_lines Tempik.dat | sed -n 3p)
start_tempik "$W/app/tempik" --show
wait_for 10 main_window >/dev/null || die "--show with nothing running shows no window"
let_the_run_count "$TEMPIK_PID"
"$W/app/tempik" --quit || die "the second --quit ended with $?"
wait_exit 5
expect_runs_saved "$saved" 2
