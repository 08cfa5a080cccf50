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
//
// Awake and asleep: every update reads two clocks (platform/TickSource.h), one that counts
// the computer's sleep and one that stands still in it. The growth of their difference since
// the run's start is the time the run slept; a new part of it is put at the end of the span
// since the last update (the computer has just woken), and cut at local midnights so each day
// gets its own part. Sleeps under a second are the clocks' rounding, not sleep. Whether the
// time asleep counts as running (the run's and the total's texts) is the user's choice;
// by default it counts, as it always did. A run that ends asleep (a flat battery) keeps what
// its checkpoint held before the sleep.

#include "app/RunCheckpoint.h"
#include "app/RunTime.h"
#include "platform/TickSource.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <map>
#include <optional>

class RunMeter {
public:
    // The run starts at the clocks' reading `startTicks`, at `startedAt` local time.
    void start(const TickReading& startTicks, const QDateTime& startedAt);
    // The same where only the boot-time count is read: every later reading that gives only
    // it counts the time since the last one as awake.
    void start(quint64 startTick, const QDateTime& startedAt) {
        start(TickReading{startTick, startTick}, startedAt);
    }

    // Whether the time asleep counts as running: in the run's and the total's texts, the
    // history line and the total saved. On by default. Takes effect at the next update.
    void setCountsAsleep(bool counts) { countsAsleep_ = counts; }
    bool countsAsleep() const { return countsAsleep_; }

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
        quint64 counted = nowTick > startTick_ ? nowTick - startTick_ : 0;
        if (!countsAsleep_)
            counted -= std::min(counted, asleepMs_);
        return 60000 - counted % 60000;
    }
    // The first-run flag the run's exit save would store.
    void setFirstRunFlag(const QString& flag);

    // One step of the clock tick: run = now - start (without the time asleep where that
    // does not count), total = saved + run. `now` is the local time of the tick, written into
    // the checkpoint when one is due; it also places a sleep found now in its days.
    void update(const TickReading& nowTicks, const QDateTime& now = QDateTime());
    void update(quint64 nowTick, const QDateTime& now = QDateTime()) {
        update(awakeSince(nowTick), now);
    }
    // An update that writes the checkpoint at once and waits until it is on the disk: the
    // computer is about to sleep, and may never wake.
    void keepNow(const TickReading& nowTicks, const QDateTime& now);
    void keepNow(quint64 nowTick, const QDateTime& now) { keepNow(awakeSince(nowTick), now); }

    // The run as the exit save records it, ending at `end`. Only while a checkpoint is kept.
    RunCheckpoint record(const QDateTime& end) const;
    // The exit save begins: one reading of the run at `nowTick`, `end` (the tick count and
    // the local time read together), from which the checkpoint, the history line and the
    // total are all written; the checkpoint is no longer kept from the ticks. A run that no
    // tick has counted and that is not a second old yet stays without a run time. Only while
    // a checkpoint is kept.
    // `ended` is how the run ends: closed by the user or with the session.
    RunCheckpoint finish(const TickReading& nowTicks, const QDateTime& end,
                         RunEnd ended = RunEnd::Closed);
    RunCheckpoint finish(quint64 nowTick, const QDateTime& end, RunEnd ended = RunEnd::Closed) {
        return finish(awakeSince(nowTick), end, ended);
    }
    // The exit save failed and the run goes on: its checkpoint is kept again.
    void resumeAfterFailedSave();

    QDateTime startedAt() const { return startedAt_; }
    Duration savedTotal() const { return saved_; }
    Duration run() const { return run_; }
    // "000 : 00 : 00 : 00" texts. The run's text stays empty until the first update.
    const QString& totalText() const { return totalText_; }
    const QString& runText() const { return runText_; }
    bool hasCounted() const { return !runText_.isEmpty(); }

    // The time the run slept and was awake up to the last update, in milliseconds.
    quint64 asleepMs() const { return asleepMs_; }
    quint64 awakeMs() const { return elapsedMs_ - asleepMs_; }
    Duration asleep() const { return durationOf(asleepMs_); }
    // The part of the run's sleep that fell on `day` (local), in milliseconds.
    quint64 asleepMsOn(const QDate& day) const;
    // The run's awake and asleep seconds as its history keeps them, and how it ended.
    RunFacts facts(RunEnd ended = RunEnd::Running) const;

    // The run's history line, for a run that ends at `end`.
    QString historyLine(const QDateTime& end, const QLocale& locale) const;

    // A reading of the boot-time count alone as a reading of both clocks: no sleep since the
    // last reading.
    TickReading awakeSince(quint64 bootTick) const {
        return {bootTick, bootTick - startTick_ + startAwake_ - asleepMs_};
    }

private:
    void placeSleep(quint64 ms, const QDateTime& wokeAt);

    quint64 startTick_ = 0;
    quint64 startAwake_ = 0;
    bool countsAsleep_ = true;
    quint64 elapsedMs_ = 0; // boot time since the start, at the last update
    quint64 asleepMs_ = 0;
    std::map<QDate, quint64> asleepByDay_;
    QDateTime startedAt_;
    Duration saved_;
    Duration run_;
    QString totalText_ = durationText({});
    QString runText_;
    QLocale locale_;
    std::optional<RunCheckpointWriter> checkpoint_;
};
