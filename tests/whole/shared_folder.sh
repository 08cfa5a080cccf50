#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Two computers sharing a folder: two Tempiks, each with its own data folder and identity,
# one shared folder. The first is set from the terminal before it starts, the second while it
# runs (it follows). Each writes only under Tempik/<its id>/, and each one's report of all
# computers shows the other's runs, its current run included, with the other's name; a name
# no computer has is exit 2. After both quit, their finished runs are in the folder.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
export TZ=Europe/Prague
shared=$W/shared
mkdir -p "$shared"

# The second computer: a copy of the program with a data folder of its own.
cp -a "$W/app" "$W/app2"
after_first_run "000 : 02 : 00 : 00" \
    '01.12.2026---08:00:00 ||| 01.12.2026---10:00:00 ||| 000 : 02 : 00 : 00 ||| 000 : 02 : 00 : 00'
data2=$W/app2/Data
printf '%s\r\n' "$data2/Skiny/Hodiny.bmp" "$data2/Alarm.mid" "000 : 01 : 00 : 00" "False" >"$data2/Tempik.dat"
printf '%s\r\n' '02.12.2026---20:00:00 ||| 02.12.2026---21:00:00 ||| 000 : 01 : 00 : 00 ||| 000 : 01 : 00 : 00' \
    >"$data2/Historie.txt"
: >"$data2/Stopky.txt"
printf 'name=Notebook\r\n' >"$data2/Sdileni.txt"

# run <program folder> <arguments...>: the program's output and exit code, with no display.
run() {
    local app=$1
    shift
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 "$W/$app/tempik" "$@" >"$W/out" 2>"$W/err"
    echo $? >"$W/rc"
    set -e
}
rc() { cat "$W/rc"; }

run app --shared-folder "$W/nowhere"
[ "$(rc)" = 2 ] && grep -q "$W/nowhere" "$W/err" || die "a missing folder: exit $(rc), $(cat "$W/err")"
run app --shared-folder "$shared"
[ "$(rc)" = 0 ] || die "--shared-folder ended with $(rc): $(cat "$W/err")"
printf 'name=Stůl\n' >>"$W/app/Data/Sdileni.txt"

start_desktop
start_tempik "$W/app/tempik"
first=$TEMPIK_PID
"$W/app2/tempik" >"$W/tempik2.log" 2>&1 &
second=$!
_PIDS+=($second)
let_the_run_count "$first"
let_the_run_count "$second"
run app2 --shared-folder "$shared"
[ "$(rc)" = 0 ] || die "--shared-folder beside a running program ended with $(rc): $(cat "$W/err")"

computers() { find "$shared/Tempik" -mindepth 2 -maxdepth 2 -name pocitac.txt | wc -l; }
wait_for 20 test "$(computers)" = 2 || die "not both computers published: $(find "$shared" -type f)"
# Nothing outside each computer's own folder.
[ -z "$(find "$shared" -mindepth 1 -maxdepth 1 ! -name Tempik)" ] &&
    [ -z "$(find "$shared/Tempik" -mindepth 2 -type d)" ] ||
    die "files outside the computers' own folders: $(find "$shared")"

# report_has <program folder> <python condition on rows>: its report of all computers, by run.
report_has() {
    run "$1" --report --computers all --by run --format json
    [ "$(rc)" = 0 ] || return 1
    /usr/bin/python3 - "$W/out" "$2" <<'PY'
import json, sys
rows = json.load(open(sys.argv[1]))["rows"]
runs = {(row["computer"], row["date"], row["ended"]) for row in rows}
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}
both='(("Stůl", "2026-12-01", None) in runs and ("Notebook", "2026-12-02", None) in runs
      and any(c == "Stůl" and e == "running" for c, d, e in runs)
      and any(c == "Notebook" and e == "running" for c, d, e in runs))'
wait_for 20 report_has app "$both" || die "the first computer does not see both: $(cat "$W/out" "$W/err")"
wait_for 20 report_has app2 "$both" || die "the second computer does not see both: $(cat "$W/out" "$W/err")"

run app --report --computers Notebook --format csv
[ "$(rc)" = 0 ] && grep -q ',Notebook$' "$W/out" && ! grep -q ',Stůl$' "$W/out" ||
    die "the report of one computer: $(cat "$W/out" "$W/err")"
run app --report --computers Server
[ "$(rc)" = 2 ] && grep -q 'Server' "$W/err" && grep -q 'Notebook' "$W/err" ||
    die "an unknown computer: exit $(rc), $(cat "$W/err")"

run app --quit
run app2 --quit
wait_for 10 bash -c "! kill -0 $first && ! kill -0 $second" || die "the programs did not end"
# The exit saves published the finished runs: nobody runs any more.
wait_for 10 report_has app2 '((not any(e == "running" for c, d, e in runs))
    and sum(1 for c, d, e in runs if c == "Stůl") == 2)' ||
    die "the finished runs are not in the folder: $(cat "$W/out" "$W/err")"
grep -q '^running=$' "$shared"/Tempik/*/pocitac.txt || die "a current run is left in pocitac.txt"
echo "shared folder: ok"
