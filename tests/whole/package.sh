#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package on this machine, used by an ordinary user. Built from the build folder and
# checked by lintian, it is installed with apt-get. A user made for the test starts the
# installed program under Xvfb with a tray: the first start shows its notices and keeps its
# files in ~/.local/share/tempik/, "Přidat do registru" writes the user's own autostart entry,
# the start at logon from that entry stays hidden in the tray, and SIGTERM saves one history
# line. Root, running the installed program over files an earlier version kept beside it, finds
# them carried into its own ~/.local/share/tempik/ (told once) and writes nothing beside the
# program; the test's user never gets root's files. Purged, the package leaves nothing of its
# own outside the users' homes.
# Needs root (it installs a package and makes a user); skipped otherwise.
# Use: package.sh <build folder> <tempik binary>
source "$(dirname "$0")/lib.sh"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package and making a user for the test need root"
    exit 77
fi
whole_init "$2"
build=$1
account=tempik-test-$$
home=$W/home
data=$home/.local/share/tempik
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300 "$@"; }

# Files of ours on the system, outside any home and the test's own folder.
system_files() { find /usr /etc /opt /var/lib/dpkg/info -iname '*tempik*' 2>/dev/null | sort; }

# One package test at a time on a machine: they share dpkg and the installed files.
exec 9>/tmp/tempik-package-test.lock
flock 9
_package_cleanup() {
    _cleanup
    if dpkg-query -W -f='${Status}' tempik 2>/dev/null | grep -q installed; then
        apt_get purge tempik >/dev/null 2>&1 || echo "could not purge the package" >&2
    fi
    if id "$account" >/dev/null 2>&1; then
        # The user exists only for this test: whatever still runs as it was started here.
        for pid in $(pgrep -u "$account"); do kill -9 "$pid" 2>/dev/null || true; done
        userdel "$account" || echo "could not remove the user $account" >&2
    fi
}
if dpkg-query -W -f='${Status}' tempik 2>/dev/null | grep -q installed; then
    echo "SKIP: the tempik package is installed on this machine; the test would replace it"
    exit 77
fi
trap _package_cleanup EXIT

# --- the package, from the build as it stands
mkdir -m 755 "$W/pkg"
deb=$("$TEMPIK_SOURCE_DIR/scripts/package.sh" "$build" "$W/pkg" 2>"$W/package.log" | tail -n1) ||
    die "the package was not built: $(cat "$W/package.log")"
[ "$(basename "$deb")" = "tempik_2.1_$(dpkg --print-architecture).deb" ] || die "package name: $deb"
depends=$(dpkg-deb -f "$deb" Depends)
runtime=$(sed -n '/^runtime_pkgs=(/,/)/p' "$TEMPIK_SOURCE_DIR/scripts/setup.sh" |
    sed 's/runtime_pkgs=//' | tr -d '()')
for p in $runtime libqt6widgets6 libqt6dbus6 libgstreamer1.0-0 libqt6charts6; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || die "the package does not depend on $p: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
for f in usr/lib/tempik/tempik usr/lib/tempik/modules/tempik-sound.so \
    usr/lib/tempik/modules/tempik-graf.so \
    usr/lib/tempik/Data/Skiny/Hodiny.bmp usr/lib/tempik/Data/Alarm.mid \
    usr/lib/tempik/Data/Help.html usr/lib/tempik/Data/Help.en.html usr/lib/tempik/Data/Help.de.html \
    usr/lib/tempik/Data/Help.sk.html \
    usr/lib/tempik/Data/Help.css usr/lib/tempik/Data/Instalace.txt usr/share/applications/tempik.desktop \
    usr/share/metainfo/example.tempik.tempik.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/tempik.png usr/share/man/man1/tempik.1.gz \
    usr/share/man/de/man1/tempik.1.gz usr/share/man/cs/man1/tempik.1.gz usr/share/man/sk/man1/tempik.1.gz \
    usr/share/doc/tempik/copyright usr/share/doc/tempik/changelog.gz \
    usr/share/bash-completion/completions/tempik usr/share/zsh/vendor-completions/_tempik; do
    grep -q "^./$f\$" <<<"$contents" || die "the package lacks /$f"
done
grep -q '^./usr/bin/tempik -> ../lib/tempik/tempik$' <<<"$contents" || die "no launcher link"
lintian --fail-on error,warning "$deb" >"$W/lintian.log" 2>&1 ||
    die "lintian: $(cat "$W/lintian.log")"

# --- installed as any package is
before=$(system_files)
apt_get install "$deb" >"$W/apt.log" 2>&1 || die "apt-get install failed: $(tail "$W/apt.log")"
[ -x /usr/bin/tempik ] || die "no /usr/bin/tempik"
shipped=/usr/lib/tempik/Data
shipped_files() { ls -A "$shipped" | tr '\n' ' '; }
[ "$(shipped_files)" = "Alarm.mid Help.css Help.de.html Help.en.html Help.html Help.sk.html Instalace.txt Skiny " ] || die "Data/ holds $(shipped_files)"

# root's files as an earlier version kept them beside the program
old_line="17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 012 : 03 : 00 : 00 ||| 000 : 08 : 00 : 00"
printf '%s\r\n' "$shipped/Skiny/Hodiny.bmp" "$shipped/Alarm.mid" "012 : 03 : 00 : 00" False \
    >"$shipped/Tempik.dat"
printf '%s\r\n' "$old_line" >"$shipped/Historie.txt"
: >"$shipped/Stopky.txt"
mkdir "$W/root-files"
cp -p "$shipped/Tempik.dat" "$shipped/Historie.txt" "$shipped/Stopky.txt" "$W/root-files/"
with_root_files="Alarm.mid Help.css Help.de.html Help.en.html Help.html Help.sk.html Historie.txt Instalace.txt Skiny Stopky.txt Tempik.dat "
root_files_kept() {
    [ "$(shipped_files)" = "$with_root_files" ] || die "Data/ holds $(shipped_files)"
    for f in Tempik.dat Historie.txt Stopky.txt; do
        cmp -s "$W/root-files/$f" "$shipped/$f" || die "root's $f beside the program changed"
    done
}

# --- an ordinary user with a desktop and a session bus of its own
useradd --home-dir "$home" --no-create-home --user-group --shell /usr/sbin/nologin "$account"
chmod 711 "$W"
mkdir -m 700 "$home" "$W/user-runtime"
chown "$account:" "$home" "$W/user-runtime"
start_desktop
# as_user <command...>: the command as the test's user, in a clean environment. It takes the
# place of the shell that runs it, so the PID of a background start is the command's own.
as_user() {
    exec setpriv --reuid="$account" --regid="$account" --init-groups \
        env -i HOME="$home" USER="$account" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$W/user-runtime" QT_QPA_PLATFORM=xcb \
        ${USER_BUS:+DBUS_SESSION_BUS_ADDRESS=$USER_BUS} "$@"
}
as_user dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$W/user-bus" &
_PIDS+=($!)
wait_for 10 test -s "$W/user-bus" || die "no session bus for the user"
USER_BUS=$(head -n1 "$W/user-bus")

# --- the first start: its notices, then "Přidat do registru" on the settings tab
start_tempik as_user tempik
answer_box "Tempik 2.1" # Stopky.txt will be created
answer_box "Tempik 2.1" # first run: add to autostart
wait_for 10 main_window || die "the first run shows no window"
sleep 0.5
! box_window "Tempik 2.1" || die "a third notice: $(cat "$W/tempik.log")"
for f in Tempik.dat Historie.txt Stopky.txt; do
    [ "$(stat -c %U "$data/$f" 2>/dev/null)" = "$account" ] || die "$data/$f not written"
done
[ "$(stat -c %a "$data")" = 700 ] || die "$data is open to others: $(stat -c %a "$data")"
[ "$(tr -d '\r' <"$data/Tempik.dat" | head -n2 | tr '\n' ' ')" = \
    "/usr/lib/tempik/Data/Skiny/Hodiny.bmp /usr/lib/tempik/Data/Alarm.mid " ] ||
    die "the defaults do not name the shipped files: $(head -n2 "$data/Tempik.dat")"
click_in "$(main_window)" 57 82 # "Přidat do registru"
answer_box "Tempik 2.1"         # "Údaj byl přidán do registru"
entry="$home/.config/autostart/Tempik 2.desktop"
grep -qx 'Exec=/usr/lib/tempik/tempik' "$entry" 2>/dev/null || die "no autostart entry in $entry"
[ ! -e "/etc/xdg/autostart/Tempik 2.desktop" ] || die "an entry for the whole machine"
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(tr -d '\r' <"$data/Historie.txt" | wc -l)" = 1 ] || die "the first run left no history line"

# --- logon: the command of the autostart entry; hidden in the tray
command=$(sed -n 's/^Exec=//p' "$entry")
start_tempik as_user sh -c "exec $command"
wait_for 10 tray_icon || die "no tray icon at the second start"
sleep 1
[ -z "$(main_window || true)" ] || die "the window shows at the second start"
! box_window "Tempik 2.1" || die "a notice at the second start"
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(tr -d '\r' <"$data/Historie.txt" | wc -l)" = 2 ] || die "SIGTERM left no history line"
[ "$(tr -d '\r' <"$data/Tempik.dat" | sed -n 3p)" != "012 : 03 : 00 : 00" ] &&
    ! grep -q '^17.09.2005' "$data/Historie.txt" || die "the user got root's files"
root_files_kept

# --- root starts the installed program: its files go on in its own folder, told once
roothome=$W/roothome
rootdata=$roothome/.local/share/tempik
mkdir -m 700 "$roothome"
start_tempik env -u XDG_DATA_HOME HOME="$roothome" tempik
answer_box "Tempik 2.1" # the files were copied to root's own folder
wait_for 10 tray_icon || die "no tray icon for root"
sleep 0.5
! box_window "Tempik 2.1" || die "a second notice for root: $(cat "$W/tempik.log")"
[ -z "$(main_window || true)" ] || die "root's start is a first run"
kill -TERM "$TEMPIK_PID"
wait_exit 10
root_files_kept
[ "$(tr -d '\r' <"$rootdata/Historie.txt" | sed -n 2p)" = "$old_line" ] ||
    die "root's history did not go on: $(cat "$rootdata/Historie.txt" 2>&1)"
tr -d '\r' <"$rootdata/Tempik.dat" | sed -n 3p | grep -q '^012 : 03 : 0' ||
    die "root's total did not go on: $(cat "$rootdata/Tempik.dat" 2>&1)"
[ "$(stat -c '%U %a' "$rootdata")" = "root 700" ] || die "root's folder: $(stat -c '%U %a' "$rootdata")"
# Again: nothing copied, nothing told.
start_tempik env -u XDG_DATA_HOME HOME="$roothome" tempik
wait_for 10 tray_icon || die "no tray icon for root's second start"
sleep 0.5
! box_window "Tempik 2.1" || die "a notice at root's second start"
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(tr -d '\r' <"$rootdata/Historie.txt" | wc -l)" = 3 ] || die "root's second run was not saved"
root_files_kept
# What an earlier version left is the administrator's to remove, as here.
rm "$shipped/Tempik.dat" "$shipped/Historie.txt" "$shipped/Stopky.txt"

# --- removed: nothing of ours outside the user's home
apt_get purge tempik >"$W/apt.log" 2>&1 || die "apt-get purge failed: $(tail "$W/apt.log")"
! dpkg-query -W -f='${Status}' tempik 2>/dev/null | grep -q installed || die "still installed"
[ "$(system_files)" = "$before" ] ||
    die "left behind: $(diff <(echo "$before") <(system_files) | grep '^>')"
[ -f "$entry" ] && [ -f "$data/Historie.txt" ] || die "the user's own files are gone"
echo "PASS"
