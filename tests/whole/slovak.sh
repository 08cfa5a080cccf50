#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A user whose desktop speaks Slovak: a screen reader (through AT-SPI) reads the quit question
# and the six tabs in Slovak, as translations/tempik_sk.ts words them, and what Qt itself
# draws or prints (the context menu of the alarm's date box, the file dialog of the melody,
# the command line's headings) in Slovak too, not in English or Czech.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
use_locale sk_SK.UTF-8

# The command line answers in Slovak, the headings of Qt's parser included.
env -u DISPLAY -u WAYLAND_DISPLAY "$W/app/tempik" --bogus >"$W/out" 2>&1 && die "--bogus was taken"
for text in "Neznámy prepínač „bogus“." "Použitie:" "Prepínače:" "Vypíše túto pomoc a skončí."; do
    grep -qF -- "$text" "$W/out" || die "no \"$text\" on the command line: $(cat "$W/out")"
done
start_desktop
after_first_run "000 : 00 : 00 : 00"
start_read_tempik

# slovak_of <Czech text> <what the program reads>: its Slovak in tempik_sk.ts; the test fails
# when the file has none.
slovak_of() {
    slovak=$(ts_translations sk "$1")
    slovak=${slovak%%$'\n'*}
    [ -n "$slovak" ] || die "tempik_sk.ts has no Slovak for \"$1\"; the program reads: $2"
}

# "Ukončit program", the last item of the first menu: the box asks.
read_menu "$W/menu.txt" Up click_in "$win" 20 10
xdotool key Return
slovak_of Varování "$(atspi windows 2>&1)"
warning=$slovak
wait_for 15 has_window "alert|$warning" || die "no box \"$warning\": $(atspi windows)"
atspi texts "$warning" >"$W/box.txt" 2>&1 || die "the box cannot be read: $(cat "$W/box.txt")"
xdotool key Escape
wait_for 5 lacks_window "alert|$warning" || die "Escape did not close the box"
for button in "&Ano" "&Ne"; do
    slovak_of "$button" "$(cat "$W/box.txt")"
    grep -qxF "push button|$slovak" "$W/box.txt" || die "the box has no button \"$slovak\": $(cat "$W/box.txt")"
done
question="Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program běží. Opravdu si tedy přejete program ukončit?"
slovak_of "$question" "$(grep '^label|' "$W/box.txt")"
grep -qxF "label|$slovak" "$W/box.txt" || die "the box does not ask \"$slovak\": $(cat "$W/box.txt")"

# The six tabs, in their order.
atspi tabs >"$W/tabs.txt"
read_tabs=$(paste -sd '/' "$W/tabs.txt")
i=0
for czech in "Hodiny" "Stopky" "Alarm" "Vypínač PC" "Historie spuštění programu" "Nastavení"; do
    i=$((i + 1))
    slovak_of "$czech" "$read_tabs"
    ts_translations sk "$czech" | grep -qxF -- "$(sed -n "${i}p" "$W/tabs.txt")" ||
        die "tab $i is not \"$slovak\"; the tabs read: $read_tabs"
done

# Qt's own menu of the alarm's date box, from the system's Slovak translation of Qt.
slovak_of "Alarm" "$read_tabs"
alarm_tab=$slovak
slovak_of "Datum alarmu" "$read_tabs"
date_box=$slovak
click_in "$win" 17 28 # the tab bar
xdotool key Right Right
wait_for 5 selected_is "$alarm_tab" || die "no \"$alarm_tab\" tab: $(atspi selected)"
click_in "$win" 150 139
wait_for 5 focused_is "spin button|$date_box" || die "the date box has no focus: $(atspi focused)"
read_menu "$W/menu.txt" Down xdotool click 3
xdotool key Escape
for word in "Undo" "Select All" "Copy" "Paste" "Zpět" "Vybrat vše"; do
    grep -qiF -- "$word" "$W/menu.txt" && die "\"$word\" is not Slovak: $(cat "$W/menu.txt")"
done
for word in "Späť" "Vybrať všetko"; do
    grep -qF -- "|$word" "$W/menu.txt" || die "no \"$word\": $(cat "$W/menu.txt")"
done

# Qt's file dialog of "Změnit melodii", its buttons included, which Debian's Slovak file of Qt
# lacks; it is read, then closed before the comparing.
slovak_of "Změnit melodii" "$(atspi windows 2>&1)"
atspi press "push button|$slovak" || die "no \"$slovak\""
file_dialog() { atspi windows 2>/dev/null | grep -m1 '^\(dialog\|file chooser\)|' | cut -d'|' -f2-; }
wait_for 15 file_dialog || die "\"$slovak\" opens no dialog: $(atspi windows)"
atspi texts "$(file_dialog)" >"$W/dialog.txt"
xdotool key Escape
wait_for 5 bash -c '! atspi windows 2>/dev/null | grep -q "^\(dialog\|file chooser\)|"' ||
    die "Escape did not close the file dialog"
for word in "Look in:" "File name:" "Cancel" "Open"; do
    grep -qiF -- "|$word" "$W/dialog.txt" && die "\"$word\" is not Slovak: $(cat "$W/dialog.txt")"
done
for text in "label|Hľadať v:" "push button|Zrušiť"; do
    grep -qF -- "$text" "$W/dialog.txt" || die "no \"$text\": $(cat "$W/dialog.txt")"
done

kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
