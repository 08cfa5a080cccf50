#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a fresh prefix: the layout, a valid desktop entry, and the launcher on
# PATH (a link) running the program. The installed program reads its shipped files beside the
# real executable and keeps the files it writes in $XDG_DATA_HOME/tempik/, whoever runs it
# (this test may well run as root); installing again touches none of them.
# Use: install.sh <build folder> <tempik binary>
source "$(dirname "$0")/lib.sh"
whole_init "$2"
build=$1
P=$(readlink -f "$W")/prefix
shipped=$P/lib/tempik/Data
export XDG_DATA_HOME=$W/xdg-data
data=$XDG_DATA_HOME/tempik
unset DESTDIR

cmake --install "$build" --prefix "$P" >"$W/install.log" 2>&1 || die "install failed: $(cat "$W/install.log")"
for f in lib/tempik/tempik lib/tempik/modules/tempik-sound.so lib/tempik/modules/tempik-graf.so \
    lib/tempik/Data/Skiny/Hodiny.bmp \
    lib/tempik/Data/Alarm.mid lib/tempik/Data/Help.html lib/tempik/Data/Help.en.html \
    lib/tempik/Data/Help.de.html lib/tempik/Data/Help.sk.html lib/tempik/Data/Help.css \
    lib/tempik/Data/Instalace.txt \
    share/applications/tempik.desktop share/metainfo/example.tempik.tempik.metainfo.xml \
    share/bash-completion/completions/tempik share/zsh/site-functions/_tempik; do
    [ -f "$P/$f" ] || die "not installed: $f"
done
for n in 16 22 32 48 64 128 256; do
    [ -f "$P/share/icons/hicolor/${n}x$n/apps/tempik.png" ] || die "no ${n}x$n icon"
done
[ -x "$P/lib/tempik/tempik" ] || die "the program is not executable"
# Qt Charts and the OpenGL libraries under it come with the chart module only.
needed=$(readelf -d "$P/lib/tempik/tempik" | grep NEEDED)
! grep -Eq 'libQt6(Charts|OpenGL)' <<<"$needed" || die "the program links what its chart module holds: $needed"
[ "$(readlink -f "$P/bin/tempik")" = "$P/lib/tempik/tempik" ] || die "bin/tempik does not lead to the program"
shipped_files() { ls -A "$shipped" | tr '\n' ' '; }
[ "$(shipped_files)" = "Alarm.mid Help.css Help.de.html Help.en.html Help.html Help.sk.html Instalace.txt Skiny " ] ||
    die "unexpected files in Data: $(shipped_files)"

entry=$P/share/applications/tempik.desktop
desktop-file-validate "$entry" || die "desktop-file-validate rejects the entry"
appstreamcli validate --pedantic --no-net "$P/share/metainfo/example.tempik.tempik.metainfo.xml" \
    >"$W/appstream.log" 2>&1 && ! grep -Eq '^[EW]:' "$W/appstream.log" ||
    die "appstreamcli: $(cat "$W/appstream.log")"
for line in Exec=tempik Icon=tempik 'Categories=Utility;Clock;'; do
    grep -qx "$line" "$entry" || die "the entry lacks $line"
done

# Started by name from PATH, as the menu starts it: a first run, its files in the user's folder.
start_desktop
start_tempik env PATH="$P/bin:$PATH" tempik
answer_box "Tempik 2.1" # Stopky.txt will be created
answer_box "Tempik 2.1" # first run: add to autostart
wait_for 10 main_window || die "the first run shows no window"
[ "$(tr -d '\r' <"$data/Tempik.dat" | head -n1)" = "$shipped/Skiny/Hodiny.bmp" ] ||
    die "Tempik.dat does not name the installed face: $(head -n1 "$data/Tempik.dat")"
kill -TERM "$TEMPIK_PID"
wait_exit 10
[ "$(tr -d '\r' <"$data/Historie.txt" | wc -l)" = 1 ] || die "no history line in $data"
[ -f "$data/Stopky.txt" ] || die "Stopky.txt not created in $data"
[ "$(shipped_files)" = "Alarm.mid Help.css Help.de.html Help.en.html Help.html Help.sk.html Instalace.txt Skiny " ] ||
    die "the program wrote beside itself ($(id -un)): $(shipped_files)"

mkdir "$W/kept"
cp -p "$data/Tempik.dat" "$data/Historie.txt" "$data/Stopky.txt" "$W/kept/"
cmake --install "$build" --prefix "$P" >"$W/install.log" 2>&1 || die "second install failed"
for f in Tempik.dat Historie.txt Stopky.txt; do
    cmp -s "$W/kept/$f" "$data/$f" || die "installing again changed $f"
done
echo "PASS"
