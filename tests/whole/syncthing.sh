#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Two computers that share a folder through Syncthing, as users set it up: two Syncthing
# instances, each with its own home, talking over 127.0.0.1 only (no discovery, no relays,
# no NAT, no usage reports), share one folder; a plain file written on one side arrives on
# the other. Then two Tempiks, each with its own data folder and its own side of the folder
# (--shared-folder), run and end, and each one's `--report --computers all` shows both
# computers' runs. Skipped (77) where syncthing is not installed or does not start.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
export TZ=Europe/Prague

skip() {
    echo "SKIP: $*" >&2
    exit 77
}
command -v syncthing >/dev/null || skip "syncthing is not installed (scripts/setup.sh test installs it)"

# ---- two Syncthing instances on 127.0.0.1 -------------------------------------------------
export STNOUPGRADE=1 STNORESTART=1 STNODEFAULTFOLDER=1
mkdir -p "$W/sync-a" "$W/sync-b"
for side in a b; do
    syncthing generate --home="$W/st-$side" --no-default-folder >"$W/st-$side.gen" 2>&1 ||
        skip "syncthing cannot make its keys: $(tail -2 "$W/st-$side.gen")"
done
id_a=$(syncthing serve --home="$W/st-a" --device-id)
id_b=$(syncthing serve --home="$W/st-b" --device-id)

# Four free ports on 127.0.0.1: each side's GUI/API and its listening address.
read -r gui_a gui_b listen_a listen_b < <(/usr/bin/python3 -c '
import socket
socks = [socket.socket() for _ in range(4)]
for s in socks: s.bind(("127.0.0.1", 0))
print(*[s.getsockname()[1] for s in socks])')
key_a=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
key_b=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')

# Each config: its own API key and ports, the other device at its fixed address, the folder
# "tempik" shared with it; everything that would reach beyond this machine off.
configure() { # home gui listen key other_id other_listen folder
    /usr/bin/python3 - "$@" <<'PY'
import sys, xml.etree.ElementTree as ET
home, gui, listen, key, other, other_listen, folder = sys.argv[1:]
path = home + "/config.xml"
tree = ET.parse(path)
root = tree.getroot()
me = root.find("device").get("id")
g = root.find("gui")
g.find("address").text = "127.0.0.1:" + gui
g.find("apikey").text = key
o = root.find("options")
def opt(name, value):
    e = o.find(name)
    if e is None:
        e = ET.SubElement(o, name)
    e.text = value
for e in o.findall("listenAddress"):
    o.remove(e)
ET.SubElement(o, "listenAddress").text = "tcp://127.0.0.1:" + listen
for name, value in [("globalAnnounceEnabled", "false"), ("localAnnounceEnabled", "false"),
                    ("relaysEnabled", "false"), ("natEnabled", "false"),
                    ("urAccepted", "-1"), ("startBrowser", "false"),
                    ("crashReportingEnabled", "false"), ("autoUpgradeIntervalH", "0"),
                    ("announceLANAddresses", "false"), ("stunKeepaliveStartS", "0"),
                    ("stunKeepaliveMinS", "0")]:
    opt(name, value)
d = ET.SubElement(root, "device", id=other, name="other", compression="metadata",
                  introducer="false")
ET.SubElement(d, "address").text = "tcp://127.0.0.1:" + other_listen
ET.SubElement(d, "autoAcceptFolders").text = "false"
f = ET.Element("folder", id="tempik", label="tempik", path=folder, type="sendreceive",
               rescanIntervalS="10", fsWatcherEnabled="true", fsWatcherDelayS="1")
ET.SubElement(f, "device", id=me)
ET.SubElement(f, "device", id=other)
root.insert(list(root).index(root.find("device")), f)
tree.write(path)
PY
}
configure "$W/st-a" "$gui_a" "$listen_a" "$key_a" "$id_b" "$listen_b" "$W/sync-a"
configure "$W/st-b" "$gui_b" "$listen_b" "$key_b" "$id_a" "$listen_a" "$W/sync-b"

# Without its monitor process (STMONITORED): one process each, which the harness ends by
# its pid.
st_pids=()
for side in a b; do
    _bg env STMONITORED=yes syncthing serve --home="$W/st-$side" --no-browser --no-restart --no-upgrade \
        --logfile="$W/st-$side.log" >"$W/st-$side.out" 2>&1
    st_pids+=("${_PIDS[-1]}")
done
# Each syncthing is asked to end and given the time to close its database before the
# harness ends the rest (which would kill one that takes longer).
stop_syncthing() {
    local pid
    for side in a b; do api "$side" POST /rest/system/shutdown >/dev/null 2>&1 || true; done
    for pid in "${st_pids[@]}"; do
        wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || kill "$pid" 2>/dev/null || true
    done
}
trap 'stop_syncthing; _cleanup' EXIT
api() { # side method path
    local port=$gui_a key=$key_a
    [ "$1" = b ] && port=$gui_b key=$key_b
    /usr/bin/python3 - "$2" "http://127.0.0.1:$port$3" "$key" <<'PY'
import sys, urllib.request
method, url, key = sys.argv[1:]
request = urllib.request.Request(url, method=method, headers={"X-API-Key": key})
print(urllib.request.urlopen(request, timeout=5).read().decode())
PY
}
for side in a b; do
    wait_for 30 api "$side" GET /rest/system/ping ||
        skip "syncthing ($side) did not start: $(tail -3 "$W/st-$side.out" "$W/st-$side.log" 2>/dev/null)"
done
connected() { api a GET /rest/system/connections | grep -q '"connected": *true'; }
wait_for 60 connected || die "the two syncthings did not connect: $(tail -5 "$W/st-a.log")"

# A plain file goes from one side to the other within seconds.
echo "from a" >"$W/sync-a/probe.txt"
api a POST "/rest/db/scan?folder=tempik" >/dev/null
wait_for 60 grep -q "from a" "$W/sync-b/probe.txt" || die "a file written on a did not reach b"
echo "from b" >"$W/sync-b/probe2.txt"
api b POST "/rest/db/scan?folder=tempik" >/dev/null
wait_for 60 grep -q "from b" "$W/sync-a/probe2.txt" || die "a file written on b did not reach a"
echo "syncthing: a file synced both ways"

# ---- two Tempiks, each with its own data folder and side -----------------------------------
"$W/app/tempik" --help 2>/dev/null | grep -q -- '--shared-folder' ||
    die "this tempik has no --shared-folder option"
after_first_run "000 : 02 : 00 : 00" \
    '01.12.2026---08:00:00 ||| 01.12.2026---10:00:00 ||| 000 : 02 : 00 : 00 ||| 000 : 02 : 00 : 00'
cp -a "$W/app" "$W/app2"
printf '%s\r\n' '02.12.2026---13:00:00 ||| 02.12.2026---16:00:00 ||| 000 : 03 : 00 : 00 ||| 000 : 03 : 00 : 00' \
    >"$W/app2/Data/Historie.txt"
printf 'name=Alfa\n' >"$W/app/Data/Sdileni.txt"
printf 'name=Beta\n' >"$W/app2/Data/Sdileni.txt"

env -u DISPLAY "$W/app/tempik" --shared-folder "$W/sync-a" >"$W/share-a.log" 2>&1 ||
    die "--shared-folder (a) ended with $?: $(cat "$W/share-a.log")"
env -u DISPLAY "$W/app2/tempik" --shared-folder "$W/sync-b" >"$W/share-b.log" 2>&1 ||
    die "--shared-folder (b) ended with $?: $(cat "$W/share-b.log")"

start_desktop
for app in app app2; do
    _bg "$W/$app/tempik" >"$W/$app.log" 2>&1
done
# Each publishes its files at the start; the exit save publishes the run.
published() { compgen -G "$1/Tempik/*/pocitac.txt" >/dev/null; }
wait_for 30 published "$W/sync-a" || die "the first Tempik published nothing: $(tail -5 "$W/app.log")"
wait_for 30 published "$W/sync-b" || die "the second Tempik published nothing: $(tail -5 "$W/app2.log")"
for app in app app2; do
    "$W/$app/tempik" --quit >"$W/$app-quit.log" 2>&1 || die "--quit ($app) ended with $?"
done
api a POST "/rest/db/scan?folder=tempik" >/dev/null
api b POST "/rest/db/scan?folder=tempik" >/dev/null

# Both computers' runs on each side, each row naming its computer.
both_computers() { # app
    env -u DISPLAY "$W/$1/tempik" --report --computers all --format json >"$W/$1-report.json" \
        2>"$W/$1-report.err" || return 1
    /usr/bin/python3 - "$W/$1-report.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
rows = report["rows"]
names = {row.get("computer") for row in rows}
assert {"Alfa", "Beta"} <= names, names
days = {(row.get("computer"), row["date"]) for row in rows}
assert ("Alfa", "2026-12-01") in days and ("Beta", "2026-12-02") in days, days
PY
}
for app in app app2; do
    wait_for 60 both_computers "$app" ||
        die "$app's report does not show both computers: $(cat "$W/$app-report.json" "$W/$app-report.err")"
done
echo "syncthing: each Tempik reports both computers"
