#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The software centres' entry: appstreamcli finds nothing above info level, it launches the
# desktop entry that ships, names the release being built, and its screenshot is the picture
# in the repository at the size it states.
# Use: metainfo.sh <source folder> <version>
set -euo pipefail
src=$1
version=$2
file=$src/desktop/example.tempik.tempik.metainfo.xml
fail() { echo "FAIL: $*" >&2; exit 1; }

report=$(appstreamcli validate --pedantic --no-net --no-color "$file" 2>&1) || fail "$report"
! grep -E '^[EW]:' <<<"$report" || fail "appstreamcli: $report"

value() { xmllint --xpath "string($1)" "$file"; }
[ "$(value '/component/id')" = example.tempik.tempik ] || fail "id: $(value '/component/id')"
launchable=$(value '/component/launchable[@type="desktop-id"]')
[ -f "$src/desktop/$launchable" ] || fail "the launchable $launchable does not ship"
[ "$(value '/component/releases/release[1]/@version')" = "$version" ] ||
    fail "the newest release is not $version"
[ "$(value '/component/provides/binary')" = tempik ] || fail "no binary tempik provided"
for lang in en cs; do
    sel='[not(@xml:lang)]'
    [ $lang = cs ] && sel='[@xml:lang="cs"]'
    for tag in name summary; do
        [ -n "$(value "/component/$tag$sel")" ] || fail "no $tag in $lang"
    done
done

url=$(value '/component/screenshots/screenshot[@type="default"]/image')
png=$src/desktop/screenshots/$(basename "$url")
[ -f "$png" ] || fail "the screenshot $url is not in desktop/screenshots/"
size=$(identify -format '%w %h' "$png")
stated="$(value '/component/screenshots/screenshot/image/@width') $(value '/component/screenshots/screenshot/image/@height')"
[ "$size" = "$stated" ] || fail "the screenshot is $size, the entry says $stated"
echo "PASS"
