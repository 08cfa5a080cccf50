#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Tempik's default alarm melody as a Standard MIDI File.

Usage: make_melody.py <output.mid>

A cheerful eight-bar tune in C major: glockenspiel over a soft piano an octave lower, with a
marimba playing bass and off-beat chords. About fifteen seconds at 140 beats a minute. The
output is the same byte for byte on every run.
"""

import struct
import sys

TICKS = 480  # ticks per quarter note
TEMPO_BPM = 140

# Channels and General MIDI programs (numbered from 0).
GLOCKENSPIEL, PIANO, MARIMBA = 9, 0, 12
CH_BELL, CH_PIANO, CH_MARIMBA = 0, 1, 2

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C5' -> 72, 'F#4' -> 66; octave 4 holds middle C (60)."""
    step = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        step += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        step -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


# The tune, bar by bar: (note or None for a rest, length in beats). Each bar holds four beats.
TUNE = [
    [("G4", .5), ("C5", .5), ("E5", .5), ("G5", .5), ("E5", 1), ("C5", 1)],
    [("A4", .5), ("C5", .5), ("F5", .5), ("A5", .5), ("G5", 1), ("F5", 1)],
    [("D5", .5), ("G5", .5), ("B5", .5), ("D6", .5), ("C6", 1), ("B5", 1)],
    [("C6", 1.5), ("G5", .5), ("E5", 1), (None, 1)],
    [("E5", .5), ("A5", .5), ("C6", .5), ("A5", .5), ("G5", 1), ("E5", 1)],
    [("F5", .5), ("A5", .5), ("C6", .5), ("A5", .5), ("G5", .5), ("F5", .5), ("E5", .5),
     ("D5", .5)],
    [("D5", 1), ("G5", 1), ("B5", .5), ("A5", .5), ("B5", .5), ("D6", .5)],
    [("C6", .5), ("G5", .5), ("E5", .5), ("G5", .5), ("C6", 2)],
]

# One chord a bar: bass root, then the two upper chord notes for the off-beats.
CHORDS = [
    ("C3", "E4", "G4"),
    ("F3", "A4", "C5"),
    ("G3", "B4", "D5"),
    ("C3", "E4", "G4"),
    ("A2", "C4", "E4"),
    ("F3", "A4", "C5"),
    ("G3", "F4", "B4"),
    ("C3", "E4", "G4"),
]
FINAL_CHORD = ("C3", "G3", "C4", "E4", "G4", "C5")
FINAL_BEATS = 3
END_TICK = (len(TUNE) * 4 + FINAL_BEATS + 1) * TICKS


def beats(b):
    return int(round(b * TICKS))


def var_len(value):
    """MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track(events):
    """events: (tick, order, bytes). Note-offs (order 0) sort before note-ons (order 1)."""
    data = bytearray()
    now = 0
    for tick, _order, payload in sorted(events, key=lambda e: (e[0], e[1], e[2])):
        data += var_len(tick - now) + payload
        now = tick
    # End a beat after the last note so the final chord can ring out.
    data += var_len(max(0, END_TICK - now)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def meta(kind, payload):
    return bytes([0xFF, kind]) + var_len(len(payload)) + payload


def note(events, channel, key, start, length, velocity):
    """Adds a note; it sounds slightly shorter than its length so repeated notes stay apart."""
    on, off = beats(start), beats(start) + max(1, beats(length) - 24)
    events.append((on, 1, bytes([0x90 | channel, key, velocity])))
    events.append((off, 0, bytes([0x80 | channel, key, 0])))


def setup(channel, program, volume, pan):
    return [
        (0, -1, bytes([0xC0 | channel, program])),
        (0, -1, bytes([0xB0 | channel, 7, volume])),
        (0, -1, bytes([0xB0 | channel, 10, pan])),
    ]


def conductor():
    micros = 60_000_000 // TEMPO_BPM
    return track([
        (0, -2, meta(0x03, "Tempik – budík".encode("utf-8"))),
        (0, -1, meta(0x51, struct.pack(">I", micros)[1:])),
        (0, -1, meta(0x58, bytes([4, 2, 24, 8]))),  # 4/4
        (0, -1, meta(0x59, bytes([0, 0]))),  # C major
    ])


def melody():
    events = [(0, -2, meta(0x03, b"Melodie"))]
    events += setup(CH_BELL, GLOCKENSPIEL, 127, 72)
    events += setup(CH_PIANO, PIANO, 96, 56)
    start = 0.0
    for bar in TUNE:
        assert abs(sum(length for _, length in bar) - 4) < 1e-9
        for name, length in bar:
            if name:
                # Beats one and three a little stronger than the rest.
                accent = 12 if start % 2 == 0 else 0
                note(events, CH_BELL, pitch(name), start, length, 88 + accent)
                note(events, CH_PIANO, pitch(name) - 12, start, length, 60 + accent)
            start += length
    for name in ("E5", "G5", "C6"):
        note(events, CH_BELL, pitch(name), start, FINAL_BEATS, 96)
    return track(events)


def accompaniment():
    events = [(0, -2, meta(0x03, b"Doprovod"))]
    events += setup(CH_MARIMBA, MARIMBA, 112, 64)
    for index, (root, low, high) in enumerate(CHORDS):
        bar = index * 4
        note(events, CH_MARIMBA, pitch(root), bar, 1, 92)
        note(events, CH_MARIMBA, pitch(root) + 7, bar + 2, 1, 84)  # the fifth
        for offbeat in (1, 3):
            for name in (low, high):
                note(events, CH_MARIMBA, pitch(name), bar + offbeat, 1, 66)
    end = len(CHORDS) * 4
    for name in FINAL_CHORD:
        note(events, CH_MARIMBA, pitch(name), end, FINAL_BEATS, 84)
    return track(events)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_melody.py <output.mid>\n")
        return 2
    tracks = [conductor(), melody(), accompaniment()]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    with open(argv[1], "wb") as out:
        out.write(header + b"".join(tracks))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
