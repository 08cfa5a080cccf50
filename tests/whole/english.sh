#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A user whose desktop speaks English: a screen reader (through AT-SPI) reads the quit
# question and the six tabs in English, as translations/tempik_en.ts words them.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
use_locale en_US.UTF-8 en
start_desktop
after_first_run "000 : 00 : 00 : 00"
start_read_tempik

# english_of <Czech text> <what the program reads>: its English in tempik_en.ts (the first
# of its translations); the test fails when the file has none.
english_of() {
    # The first line taken here, not by head: head may end before the reader has written
    # the rest, which fails the pipe.
    english=$(ts_translations en "$1")
    english=${english%%$'\n'*}
    [ -n "$english" ] || die "tempik_en.ts has no English for \"$1\"; the program reads: $2"
}

# "Ukončit program", the last item of the first menu, "Soubor": the box asks.
read_menu "$W/menu.txt" Up click_in "$win" 20 10
xdotool key Return
english_of Varování "$(atspi windows 2>&1)"
warning=$english
wait_for 15 has_window "alert|$warning" || die "no box \"$warning\": $(atspi windows)"
atspi texts "$warning" >"$W/box.txt" 2>&1 || die "the box cannot be read: $(cat "$W/box.txt")"
xdotool key Escape
wait_for 5 lacks_window "alert|$warning" || die "Escape did not close the box"
for button in "&Ano" "&Ne"; do
    english_of "$button" "$(cat "$W/box.txt")"
    grep -qxF "push button|$english" "$W/box.txt" || die "the box has no button \"$english\": $(cat "$W/box.txt")"
done
grep -qE '\|(Ano|Ne)$' "$W/box.txt" && die "the box answers in Czech: $(cat "$W/box.txt")"

# The six tabs, in their order; a tab may read any of its caption's translations.
atspi tabs >"$W/tabs.txt"
read_tabs=$(paste -sd '/' "$W/tabs.txt")
i=0
for czech in "Hodiny" "Stopky" "Alarm" "Vypínač PC" "Historie spuštění programu" "Nastavení"; do
    i=$((i + 1))
    english_of "$czech" "$read_tabs"
    ts_translations en "$czech" | grep -qxF -- "$(sed -n "${i}p" "$W/tabs.txt")" ||
        die "tab $i is not \"$english\"; the tabs read: $read_tabs"
done

# The question itself, which the box showed.
question="Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program běží. Opravdu si tedy přejete program ukončit?"
english_of "$question" "$(grep '^label|' "$W/box.txt")"
grep -qxF "label|$english" "$W/box.txt" || die "the box does not ask \"$english\": $(cat "$W/box.txt")"

kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
