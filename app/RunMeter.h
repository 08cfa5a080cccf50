// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The run-time meter: how long this run has lasted, counted from the tick at its start, and
// the total over all runs (the total saved in Tempik.dat + this run), with their duration
// texts and the history line of the run. The window asks it on every clock tick and shows
// the answers; the exit save writes them.
//
// Once the files are read, the meter also keeps the run in its checkpoint (Beh.txt, see
// RunCheckpoint.h), written from its updates at least once a minute, so a killed run loses
// at most that minute.

#include "app/RunCheckpoint.h"
#include "app/RunTime.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class RunMeter {
public:
    // The run starts at `startTick` of the tick count, at `startedAt` local time.
    void start(quint64 startTick, const QDateTime& startedAt);

    // Takes the saved total from its text in Tempik.dat. Until the first update the total's
    // text is that text as read. False when it is no duration text: the total then counts
    // from zero.
    bool setSavedTotal(const QString& text);

    // From now on the run is kept in its checkpoint in `files`, written at the updates.
    // `historyTopLine` is the history's newest line as the run found it.
    void keepCheckpoint(RunFiles& files, const QLocale& locale, const QString& historyTopLine,
                        const QString& firstRunFlag);
    bool keepsCheckpoint() const { return checkpoint_.has_value(); }
    // Milliseconds of the tick count from `nowTick` until an update writes the checkpoint;
    // empty while none is kept.
    std::optional<quint64> msToCheckpoint(quint64 nowTick) const {
        return checkpoint_ ? checkpoint_->msUntilDue(nowTick) : std::nullopt;
    }
    // Milliseconds of the tick count from `nowTick` until the run reaches its next whole
    // minute, when a text of the run to the minute changes.
    quint64 msToNextMinute(quint64 nowTick) const {
        const quint64 elapsed = nowTick > startTick_ ? nowTick - startTick_ : 0;
        return 60000 - elapsed % 60000;
    }
    // The first-run flag the run's exit save would store.
    void setFirstRunFlag(const QString& flag);

    // One step of the clock tick: run = now - start, total = saved + run. `now` is the
    // local time of the tick, written into the checkpoint when one is due.
    void update(quint64 nowTick, const QDateTime& now = QDateTime());
    // An update that writes the checkpoint at once and waits until it is on the disk: the
    // computer is about to sleep, and may never wake.
    void keepNow(quint64 nowTick, const QDateTime& now);

    // The run as the exit save records it, ending at `end`. Only while a checkpoint is kept.
    RunCheckpoint record(const QDateTime& end) const;
    // The exit save begins: one reading of the run at `nowTick`, `end` (the tick count and
    // the local time read together), from which the checkpoint, the history line and the
    // total are all written; the checkpoint is no longer kept from the ticks. A run that no
    // tick has counted and that is not a second old yet stays without a run time. Only while
    // a checkpoint is kept.
    RunCheckpoint finish(quint64 nowTick, const QDateTime& end);
    // The exit save failed and the run goes on: its checkpoint is kept again.
    void resumeAfterFailedSave();

    QDateTime startedAt() const { return startedAt_; }
    Duration savedTotal() const { return saved_; }
    Duration run() const { return run_; }
    // "000 : 00 : 00 : 00" texts. The run's text stays empty until the first update.
    const QString& totalText() const { return totalText_; }
    const QString& runText() const { return runText_; }
    bool hasCounted() const { return !runText_.isEmpty(); }

    // The run's history line, for a run that ends at `end`.
    QString historyLine(const QDateTime& end, const QLocale& locale) const;

private:
    quint64 startTick_ = 0;
    QDateTime startedAt_;
    Duration saved_;
    Duration run_;
    QString totalText_ = durationText({});
    QString runText_;
    QLocale locale_;
    std::optional<RunCheckpointWriter> checkpoint_;
};
