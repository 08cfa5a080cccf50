// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Plays one melody file (MIDI, MP3, WAV) once, in the background.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    // Closes what is open and starts opening FileName: returns at once while the file is read
    // and the sound output made ready in the background. Throws TempikError at once for what
    // needs no reading (no name, no such file, a folder).
    virtual void open() = 0;
    // Waits for open() to finish if it has not yet, then starts from the beginning and
    // returns at once; the melody plays once to its end. Throws TempikError carrying the
    // media layer's error text when opening failed; play and stop then do nothing until the
    // next open().
    virtual void play() = 0;
    // Halts playback and waits until it has stopped; the file stays open.
    virtual void stop() = 0;
    // Lets go of the file and the sound output; open() starts again.
    virtual void close() = 0;
};
