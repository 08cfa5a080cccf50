#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A user whose desktop speaks Czech: what Qt itself draws reads in Czech too, as a screen
# reader (through AT-SPI) meets it: the context menu of the alarm's date box and the file
# dialog of "Změnit melodii". No English word of Qt's is left in them.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
use_locale cs_CZ.UTF-8
start_desktop
after_first_run "000 : 00 : 00 : 00"
start_read_tempik

# in_czech <file> <English words|Czech words>: none of the English words and each of the
# Czech ones is among the "role|name" lines of the file (a name may go on with its shortcut).
in_czech() {
    local file=$1 word english czech
    IFS='|' read -ra english <<<"$2"
    IFS='|' read -ra czech <<<"$3"
    for word in "${english[@]}"; do
        grep -qiF -- "$word" "$file" && die "\"$word\" is in English: $(cat "$file")"
    done
    for word in "${czech[@]}"; do
        grep -qF -- "|$word" "$file" || die "no \"$word\": $(cat "$file")"
    done
    return 0
}
file_dialog() { atspi windows 2>/dev/null | grep -m1 '^\(dialog\|file chooser\)|' | cut -d'|' -f2-; }

click_in "$win" 17 28 # the tab bar
xdotool key Right Right
wait_for 5 selected_is "Alarm" || die "no \"Alarm\" tab: $(atspi selected)"

# The date box's own menu, by a right click on it. The menu is read as Down walks into it;
# Escape closes it.
click_in "$win" 150 139
wait_for 5 focused_is "spin button|Datum alarmu" || die "the date box has no focus: $(atspi focused)"
read_menu "$W/menu.txt" Down xdotool click 3
xdotool key Escape
wait_for 5 focused_is "spin button|Datum alarmu" || die "Escape did not close the menu: $(atspi focused)"

# "Změnit melodii" opens Qt's file dialog; it is read, then closed before the comparing.
atspi press "push button|Změnit melodii" || die "no \"Změnit melodii\""
wait_for 15 file_dialog || die "\"Změnit melodii\" opens no dialog: $(atspi windows)"
dialog=$(file_dialog)
atspi texts "$dialog" >"$W/dialog.txt"
xdotool key Escape
wait_for 5 bash -c '! atspi windows 2>/dev/null | grep -q "^\(dialog\|file chooser\)|"' ||
    die "Escape did not close the file dialog"

in_czech "$W/menu.txt" "Undo|Redo|Select All|Step up|Step down|Copy|Paste" \
    "Zpět|Vybrat vše|Krok nahoru|Krok dolů"
in_czech "$W/dialog.txt" "Look in:|File name:|Files of type:|Cancel" \
    "Hledat v:|Název souboru:|Soubory typu:|Zrušit"

kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
