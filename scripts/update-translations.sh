#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/tempik_<language>.ts up to date with the texts of the sources (lupdate):
# new texts come in unfinished, texts no longer in the code are dropped, a text moved to
# another class keeps its translation. Run it after changing
# a text, translate what it marks unfinished (Qt Linguist, or by hand), and commit the .ts
# files; the test translations_complete fails until every text is translated.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
lupdate=${LUPDATE:-$(command -v lupdate6 || true)}
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
mapfile -t sources < <(git ls-files -- app clock desktop platform schedule stopwatch TrayIkona ui \
    | grep -E '\.(cpp|h)$')
for language in en de sk; do
    ts="translations/tempik_$language.ts"
    # A text that moved to another class keeps its translation (carry-translations.py); the
    # second run drops what is gone and writes the file in lupdate's own form.
    for pass in keep drop; do
        obsolete=()
        [ "$pass" = drop ] && obsolete=(-no-obsolete)
        "$lupdate" -silent "${obsolete[@]}" -locations none -source-language cs \
            -target-language "$language" "${sources[@]}" -ts "$ts"
        [ "$pass" = keep ] && python3 scripts/carry-translations.py "$ts"
    done
done
