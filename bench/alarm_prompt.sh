#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The melody sounds within 0.3 s of the alarm firing, for a WAV melody and for the MIDI one
# (the sound font's synthesiser): a countdown armed, the window hidden in the tray, and the
# null sink recorded while the alarm brings the window up. The delay is the first loud sample
# after the sample that was being recorded when the window was seen. It also prints how long the
# press that arms the alarm holds the window: from the click to the window hiding on a close
# request sent right after it (the melody is made ready in that press).
source "$(dirname "$0")/../tests/whole/lib.sh"
whole_init "$1"
start_desktop
start_pulse

RATE=44100
LIMIT_MS=300
data=$W/app/Data
sox -n -r $RATE -c 2 "$data/Budik.wav" synth 3 square 660 vol 0.5 || die "sox made no WAV"

# loud_after <raw s16 file> <sample>: ms from that sample to the first one louder than 1 %,
# or "none".
loud_after() {
    /usr/bin/python3 - "$1" "$2" "$RATE" <<'PY'
import array, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    data = f.read()
samples.frombytes(data[: len(data) // 2 * 2])
seen, rate = int(sys.argv[2]), int(sys.argv[3])
loud = next((i for i, s in enumerate(samples) if abs(s) > 327), None)
print("none" if loud is None else round((loud - seen) * 1000 / rate))
PY
}

# fires_promptly <melody>: arms, hides, records, measures; the program ends afterwards.
fires_promptly() {
    local melody=$1 raw=$W/sink-$(basename "$1").raw win rec seen delay
    after_first_run "000 : 00 : 00 : 00"
    printf '%s\r\n' "$data/Skiny/Hodiny.bmp" "$melody" "000 : 00 : 00 : 00" "False" >"$data/Tempik.dat"
    start_tempik
    wait_for 10 tray_icon || die "no tray icon"
    click_tray "$(tray_icon)"
    wait_for 10 main_window || die "the tray icon brings up no window"
    win=$(main_window)
    arm_countdown "$win" 2 "0:00:05" nopress
    local pressed held
    click_in "$win" 386 139 # "Zapnout časovač"
    pressed=$(date +%s%N)
    wmctrl -i -c "$win"
    until ! xwininfo -id "$win" | grep -q IsViewable; do
        [ $(($(date +%s%N) - pressed)) -lt 5000000000 ] || die "the window did not hide"
    done
    held=$((($(date +%s%N) - pressed) / 1000000))
    wait_for 5 tray_icon || die "hiding put no icon into the tray"

    parec --raw --format=s16le --channels=1 --rate=$RATE --latency-msec=10 \
        --device=tempik_null.monitor >"$raw" &
    rec=$!
    _PIDS+=($rec)
    wait_for 5 test -s "$raw" || die "nothing recorded"
    # Polled as fast as xdotool answers; the size tells which sample the sink was at.
    local end=$((SECONDS + 10))
    until main_window >/dev/null; do
        [ $SECONDS -ge $end ] && die "the alarm did not bring the window up"
    done
    seen=$(($(stat -c %s "$raw") / 2))
    sleep ${RECORD_SECONDS:-1.5}
    kill -INT "$rec"
    wait "$rec" 2>/dev/null || true
    screenshot "fired-$(basename "$melody")"

    delay=$(loud_after "$raw" "$seen")
    [ "$delay" != none ] || die "$(basename "$melody"): the sink stayed silent"
    echo "$(basename "$melody"): arming held the window ${held} ms; sound ${delay} ms after the window came up"
    [ "$delay" -le $LIMIT_MS ] || die "$(basename "$melody") sounded ${delay} ms after firing"

    kill -TERM "$TEMPIK_PID"
    wait_exit 10
}

fires_promptly "$data/Budik.wav"
fires_promptly "$data/Alarm.mid"
echo "PASS"
