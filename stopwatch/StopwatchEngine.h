// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// The stopwatch on the "Stopky" tab. The time is always computed from the 64-bit millisecond
// tick count handed in by the caller, never counted in timer events, so late or merged
// events make it neither drift nor jump. Whether it runs is not kept here: the window keeps
// that in the caption of its start/stop button and decides between start and stop by it.

// Hours, minutes, seconds and tenths as the display shows them.
struct StopwatchTime {
    qint32 hours = 0;
    qint32 minutes = 0;
    qint32 seconds = 0;
    qint32 tenths = 0;
    friend bool operator==(const StopwatchTime&, const StopwatchTime&) = default;
};

class StopwatchEngine {
public:
    // Fresh start when nothing has been measured yet, otherwise a resume: the standing time
    // counts from the last timer event, so the display goes on from what it showed.
    void start(quint64 tick);
    // Recomputes the reading: ticks since the fresh start minus standing time, split into
    // fields, the base time added with one carry per field.
    void onTimer(quint64 tick);
    // Halts the running; the reading stands until the next start.
    void stop() { running_ = false; }
    // Back to zero and halted; the base time is cleared too.
    void reset();
    // A saved time becomes the base that every later reading is added to, halted. Nothing is
    // measured afterwards until the next (fresh) start.
    void load(const StopwatchTime& base);

    // What the display shows: the base time until the first reading after a fresh start.
    StopwatchTime reading() const;
    // Between a start and a stop, reset or load: the button offers "Stop".
    bool running() const { return running_; }

    quint64 StopkyStartTick = 0;
    quint64 StopkyLastTick = 0;
    quint64 StopkyPaused = 0;  // standing time since the fresh start
    quint64 StopkyElapsed = 0; // 0: nothing measured since reset or load
    qint32 StopkyHours = 0, StopkyMinutes = 0, StopkySeconds = 0, StopkyTenths = 0;
    qint32 StopkyBaseHours = 0, StopkyBaseMinutes = 0, StopkyBaseSeconds = 0, StopkyBaseTenths = 0;

private:
    bool running_ = false;
};

// The three display captions: "01:", "07:", "09,4". Hours take as many digits as they need
// ("100:"); the comma is fixed, whatever the locale.
QString stopwatchHoursText(qint32 hours);
QString stopwatchMinutesText(qint32 minutes);
QString stopwatchSecondsText(qint32 seconds, qint32 tenths);
// The three captions read one after the other, "01:07:09,4": the time of a saved entry.
QString stopwatchTimeText(const StopwatchTime& time);
