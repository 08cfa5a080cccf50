#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A user with a screen reader and the keyboard alone: through the desktop's accessibility bus
# (AT-SPI, as Orca reads it) every control of the six tabs has a name, Ctrl+Tab walks the
# tabs, also from inside the date boxes, and the saved-time dialog, the about box and the
# chart window open by keys and are announced as what they are.
source "$(dirname "$0")/lib.sh"
whole_init "$1"
start_desktop
after_first_run "000 : 00 : 00 : 00"

start_read_tempik
wait_for 20 selected_is "Hodiny" || die "the program does not start on \"Hodiny\": $(atspi selected 2>&1)"
has_window "frame|Tempik 2.1" || die "the main window is not a frame: $(atspi windows)"

# named_controls <window> <role|name...>: none of the controls the window shows is nameless,
# and these are among them.
named_controls() {
    local window=$1 control
    shift
    atspi controls "$window" >"$W/controls.txt" 2>&1 ||
        die "a control of \"$window\" has no name: $(cat "$W/controls.txt")"
    for control in "$@"; do
        grep -qxF "$control" "$W/controls.txt" || die "\"$window\" shows no $control: $(cat "$W/controls.txt")"
    done
}

# tab_controls <tab> <role|name...>: the tab is selected, and named_controls of the window.
tab_controls() {
    local tab=$1
    shift
    wait_for 5 selected_is "$tab" || die "\"$tab\" is not the selected tab but \"$(atspi selected)\""
    named_controls "Tempik 2.1" "$@"
}

# From the tab bar through all six tabs with Ctrl+Tab; on "Alarm" and "Vypínač PC" the
# focus is first put into the date box, which keeps Ctrl+Tab to itself unless the window
# takes it.
click_in "$win" 17 28
tab_controls "Hodiny" "table|Kalendář" "push button|Skiny – vybrat vzhled hodin…"
# The clock face is a picture whose description is the time of its hands.
face=$(atspi description "image|Hodiny") || die "no clock face: $face"
[[ "$face" =~ ^Ukazuje\ [0-9]{1,2}:[0-9]{2}:[0-9]{2}$ ]] || die "the face says \"$face\""
face_differs() { [ "$(atspi description "image|Hodiny" 2>/dev/null)" != "$1" ]; }
wait_for 5 face_differs "$face" || die "the face's description stays \"$face\""
xdotool key ctrl+Tab
tab_controls "Stopky" "push button|Start" "push button|Uložit čas…" "push button|Reset" \
    "list|Uložené časy" "push button|Smazat vše"
xdotool key ctrl+Tab
tab_controls "Alarm" "radio button|Zapnout v zadaný čas" "push button|Změnit melodii" \
    "spin button|Datum alarmu" "spin button|Čas alarmu" "push button|Zapnout časovač" \
    "check box|Při spuštění alarmu použít melodii"
click_in "$win" 150 139
wait_for 5 focused_is "spin button|Datum alarmu" || die "the date box has no focus: $(atspi focused)"
xdotool key ctrl+Tab
tab_controls "Vypínač PC" "radio button|Vypnout v zadaný čas" "combo box|Vypnout" \
    "spin button|Datum vypnutí" "spin button|Čas vypnutí"
click_in "$win" 150 139
wait_for 5 focused_is "spin button|Datum vypnutí" || die "the date box has no focus: $(atspi focused)"
xdotool key ctrl+Tab
tab_controls "Historie spuštění programu" "list|Historie spuštění programu"
xdotool key ctrl+Tab
tab_controls "Nastavení" "push button|Přidat do registru" "push button|Odebrat z registru" \
    "push button|Sdílená složka pro více počítačů…" "text|Název počítače"
xdotool key ctrl+Tab
wait_for 5 selected_is "Hodiny" || die "Ctrl+Tab does not go round to \"Hodiny\""
xdotool key ctrl+shift+Tab
wait_for 5 selected_is "Nastavení" || die "Ctrl+Shift+Tab does not go back to \"Nastavení\""
xdotool key ctrl+Prior
wait_for 5 selected_is "Historie spuštění programu" || die "Ctrl+PgUp does not go back"
xdotool key ctrl+Next
wait_for 5 selected_is "Nastavení" || die "Ctrl+PgDown does not go on"
screenshot tabs

# "Stopky": the focus comes with the tab to its first control, "Start"; Tab goes on to the
# floppy disk, and Space opens the dialog. It starts on "Ulož", Tab goes to "Storno", which
# Space presses.
xdotool key ctrl+Next ctrl+Next
wait_for 5 selected_is "Stopky" || die "no way back to \"Stopky\""
wait_for 5 focused_is "push button|Start" || die "the focus is not on \"Start\": $(atspi focused)"
xdotool key Tab
wait_for 5 focused_is "push button|Uložit čas…" || die "Tab does not reach the floppy disk: $(atspi focused)"
xdotool key space
wait_for 10 has_window "dialog|Stopky" || die "no dialog \"Stopky\": $(atspi windows)"
named_controls Stopky "text|Čas:" "text|Datum:" "text|Poznámky:" "push button|Ulož" "push button|Storno"
xdotool key Tab space
wait_for 5 lacks_window "dialog|Stopky" || die "Storno did not close the dialog"

# "Nápověda" > "O aplikaci..." by its mnemonics; Escape closes the box.
xdotool key alt+n
sleep 0.3
xdotool key o
wait_for 10 has_window "dialog|O aplikaci  Tempik 2.1" || die "no about box: $(atspi windows)"
named_controls "O aplikaci  Tempik 2.1"
xdotool key Escape
wait_for 5 lacks_window "dialog|O aplikaci  Tempik 2.1" || die "Escape did not close the about box"

# "Soubor" > "Graf doby běhu…": a window, with every control named.
xdotool key alt+s
sleep 0.3
xdotool key g
wait_for 15 has_window "frame|Graf doby běhu" || die "the chart is no frame: $(atspi windows)"
# A combo box is named by its value; its caption "Období:" is the label it is labelled by.
named_controls "Graf doby běhu" "combo box|Posledních 30 dní" "push button|Uložit CSV…" \
    "page tab list|Časová osa"
screenshot chart

kill -TERM "$TEMPIK_PID"
wait_exit 10
echo "PASS"
