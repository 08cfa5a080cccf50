#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The report from the terminal: tempik --report with no display at all reads the history of
# its data folder and prints it as a table in the session's language, as CSV and as JSON, and
# writes nothing; a damaged line is skipped and said on stderr; a wrong value is exit 2 with
# the option and the value named; with nothing running and no display, --status and the
# commands are exit 3 (no program can be started), --cancel exit 0 (nothing is armed).
source "$(dirname "$0")/lib.sh"
whole_init "$1"
export TZ=Europe/Prague

# Three runs, newest first: one across midnight, two on one day, and a damaged line.
printf '%s\r\n' \
    '01.12.2026---22:00:00 ||| 02.12.2026---02:00:00 ||| 000 : 07 : 00 : 00 ||| 000 : 04 : 00 : 00' \
    'not a run line' \
    '01.12.2026---13:00:00 ||| 01.12.2026---14:00:00 ||| 000 : 03 : 00 : 00 ||| 000 : 01 : 00 : 00' \
    '30.11.2026---08:00:00 ||| 30.11.2026---10:00:00 ||| 000 : 02 : 00 : 00 ||| 000 : 02 : 00 : 00' \
    >"$W/app/Data/Historie.txt"

everything() { { find "$W/app/Data" "$W/runtime" "$W/.local" "$W/config" -printf '%p %s %T@\n' 2>/dev/null || true; } | sort; }
before=$(everything)
answer() {
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE "${vars[@]}" "$W/app/tempik" "$@" >"$W/out" 2>"$W/err"
    echo $? >"$W/rc"
    set -e
}
rc() { cat "$W/rc"; }

answer LC_ALL=C.UTF-8 -- --report --format json
[ "$(rc)" = 0 ] || die "--report --format json ended with $(rc): $(cat "$W/err")"
/usr/bin/python3 - "$W/out" <<'PY' || die "the JSON report is not what the history holds: $(cat "$W/out")"
import json, sys
report = json.load(open(sys.argv[1]))
assert report["version"] == 1 and report["skipped_lines"] == 1, report
rows = {row["date"]: row for row in report["rows"]}
assert sorted(rows) == ["2026-11-30", "2026-12-01", "2026-12-02"], rows
assert rows["2026-12-01"]["running_s"] == 3 * 3600 and rows["2026-12-01"]["runs"] == 2
assert rows["2026-12-01"]["start"] == "2026-12-01T13:00:00+01:00"
assert rows["2026-12-01"]["end"] == "2026-12-02T00:00:00+01:00"
assert rows["2026-12-02"]["running_s"] == 2 * 3600
assert rows["2026-12-02"]["asleep_s"] is None and rows["2026-12-02"]["awake_s"] is None
assert rows["2026-12-02"]["ended"] == {"unknown": 1}
for row in report["rows"]:
    assert set(row) == {"date", "start", "end", "running_s", "awake_s", "asleep_s", "runs",
                        "ended", "computer"}, row
PY
grep -q 'Historie.txt' "$W/err" && grep -q ': 1' "$W/err" || die "the damaged line is not said: $(cat "$W/err")"

answer LC_ALL=C.UTF-8 -- --report --by run --from 2026-12-01 --to 2026-12-01 --format csv
[ "$(rc)" = 0 ] || die "--report --format csv ended with $(rc)"
[ "$(sed -n 1p "$W/out")" = "date,start,end,running_s,awake_s,asleep_s,ended,computer" ] &&
    [ "$(wc -l <"$W/out")" = 3 ] && grep -q '^2026-12-01,2026-12-01T22:00:00+01:00,2026-12-02T02:00:00+01:00,14400,,,,' "$W/out" ||
    die "the CSV report by run is wrong: $(cat "$W/out")"

answer LC_ALL=de_DE.UTF-8 -- --report --by month
[ "$(rc)" = 0 ] || die "--report in German ended with $(rc)"
grep -q '^Monat' "$W/out" && grep -q '^2026-12 ' "$W/out" && grep -q '^Gesamt' "$W/out" ||
    die "the table in a German session is not German: $(cat "$W/out")"
answer LC_ALL=C.UTF-8 -- --report --by day --from last-month --to today
[ "$(rc)" = 0 ] && grep -q '^Den' "$W/out" || die "the Czech table: $(cat "$W/out") $(cat "$W/err")"

answer LC_ALL=en_GB.UTF-8 -- --report --from 2026-13-01
[ "$(rc)" = 2 ] || die "a wrong date ended with $(rc)"
head -n1 "$W/err" | grep -q -- '--from' && head -n1 "$W/err" | grep -q '2026-13-01' ||
    die "the error does not name the option and the value: $(cat "$W/err")"
[ ! -s "$W/out" ] || die "a wrong date printed on stdout"

answer LC_ALL=C.UTF-8 -- --status
[ "$(rc)" = 3 ] || die "--status with nothing running ended with $(rc)"
grep -q 'žádný program Tempik neběží' "$W/err" || die "--status does not say nothing runs: $(cat "$W/err")"
start=$SECONDS
answer LC_ALL=C.UTF-8 -- --alarm-in 25m
[ "$(rc)" = 3 ] || die "--alarm-in with nothing running ended with $(rc)"
answer LC_ALL=C.UTF-8 -- --cancel shutdown
[ "$(rc)" = 0 ] || die "--cancel with nothing running ended with $(rc)"
grep -q 'není co zrušit' "$W/err" || die "--cancel does not say nothing is armed: $(cat "$W/err")"
[ $((SECONDS - start)) -le 3 ] || die "the commands with nothing running waited $((SECONDS - start)) s"

[ "$(everything)" = "$before" ] || die "the answers touched files: $(diff <(echo "$before") <(everything))"
echo "report: ok"
