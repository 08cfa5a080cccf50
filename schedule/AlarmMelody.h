// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The alarm's melody on the player. Opening a melody the first time takes up to two seconds
// (the sound system, the decoder, the sound font), so an armed alarm opens its melody at
// once, in the background, and firing only starts it. What is wrong with the melody is
// reported when the alarm fires. The sound output is not held while no alarm waits.

#include <QCoreApplication>
#include <QString>

class MediaPlayer;

class AlarmMelody {
    Q_DECLARE_TR_FUNCTIONS(AlarmMelody)
public:
    explicit AlarmMelody(MediaPlayer* player) : player_(player) {}

    // A folder is no melody either.
    static bool isMissing(const QString& file);
    static QString missingText(const QString& file);

    // The alarm waits with `file`: it starts opening unless it is open already. A melody
    // that fails to open here is opened again at firing, which reports the error then.
    void prepare(const QString& file);
    // No alarm waits: the file and the sound output are let go, unless the melody plays.
    void release();
    // The alarm fires: plays `file`; the media layer's complaint, or empty.
    QString play(const QString& file);
    // The alarm is cancelled: a playing melody stops.
    void stop();

private:
    MediaPlayer* player_;
    bool playing_ = false;
    QString prepared_; // the melody the player holds open, ready to start
};
