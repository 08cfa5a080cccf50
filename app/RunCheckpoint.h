// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The checkpoint of the current run, the file Beh.txt in the data folder. While the
// program runs it rewrites the file at least once a minute; the exit save removes it. A
// start that finds it knows the run it describes ended without an exit save (killed, a
// crash, a power cut) and records that run from it.
//
// Plain text, UTF-8, every line ended by CR LF. The checkpoint is eight lines; a line's
// meaning is its position:
//   1 start date "dd.MM.yyyy"           5 date of the checkpoint "dd.MM.yyyy"
//   2 start time of day                 6 time of day of the checkpoint
//   3 the total the run started from    7 the first-run flag the run would save
//   4 the run time so far               8 the history's top line when the run started
// Lines 1, 2, 5 and 6 are written as the run's history line writes them; 3 and 4 are
// duration texts.
//
// The file holds the checkpoint in two slots of the same size, a multiple of 4 KiB, so
// each slot is a disk block of its own. A slot is the eight lines, the slot's sequence
// number, the CRC-32 of the bytes of those nine lines (8 hex digits) and a line of spaces
// that pads it to its size. A run creates the file whole with the same checkpoint in both
// slots, then rewrites the slots in place by turns, each with the next number: a write cut
// short by a power cut spoils one slot at most, and the other still holds the checkpoint
// before it (every version of a slot has its last line end at the same place, so even a
// spoilt slot ends there). The reader takes the whole slot with the highest number. A file of the
// plain eight lines, as earlier versions wrote it, is read too.
//
// After the checksum a slot may hold the run's awake and asleep time and how it ended
// (app/RunFacts.h): a line "facts " + the facts' text, and the CRC-32 of the nine lines and
// that one. Earlier versions find the slot by its first checksum and pass over the rest as
// padding, so they recover the run from this file as before; a slot without the two lines
// (theirs) reads as a run whose time asleep is not known.

#include "app/RunFacts.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct RunCheckpoint {
    QString startDateText;
    QString startTimeText;
    QString startTotalText;
    QString runText;
    QString dateText;
    QString timeText;
    QString firstRunFlag;
    // Tells this run's history line from an earlier one with the same start: the line it
    // was put on top of. Empty when the history was empty.
    QString historyTopLine;
    // The run's awake and asleep time so far and how it ended (Running while it goes on);
    // empty in a checkpoint of an earlier version.
    std::optional<RunFacts> facts;

    bool operator==(const RunCheckpoint&) const = default;
};

namespace RunCheckpointFile {

QStringList toLines(const RunCheckpoint& checkpoint);
// Empty when a line is missing or is not what its place holds.
std::optional<RunCheckpoint> fromLines(const QStringList& lines);

constexpr qint64 kSlotBlock = 4096;
// The size of a slot for this checkpoint, with room for its texts to grow.
qint64 slotSizeFor(const RunCheckpoint& checkpoint);
// One slot, `slotSize` bytes when encoded; empty when the checkpoint does not fit.
QStringList slotLines(const RunCheckpoint& checkpoint, quint64 sequence, qint64 slotSize);
// Where the slot of a sequence number starts in the file.
inline qint64 slotOffset(quint64 sequence, qint64 slotSize) {
    return qint64(sequence % 2) * slotSize;
}
// The whole file: both slots hold the checkpoint with number `sequence`.
QStringList fileLines(const RunCheckpoint& checkpoint, quint64 sequence = 1);
// The checkpoint in a file's lines: the newest whole slot, or the plain eight lines. Empty
// when there is neither.
std::optional<RunCheckpoint> fromFileLines(const QStringList& lines);

// The total including the run: start total + run time.
QString totalText(const RunCheckpoint& checkpoint);
// The run's history line with the checkpoint's time as its end.
QString historyLine(const RunCheckpoint& checkpoint);
// Whether the history's top line is this run's line (its end may be later than the
// checkpoint's): the same start, put on top of the line the run started under.
bool isOnTopOf(const RunCheckpoint& checkpoint, const QStringList& history);

} // namespace RunCheckpointFile

class InPlaceFile;
class RunFiles;
class QDateTime;
class QLocale;

// Keeps the checkpoint of the current run up to date. It is driven by the clock tick while
// that runs, and otherwise by a timer of its own armed for msUntilDue(): a tick writes the
// file when the last write is kIntervalMs old (the first tick after arm() at once). The
// first write of a run creates the file whole; the later ones rewrite a slot in place, and
// the kernel puts it on the disk without the tick waiting for it.
class RunCheckpointWriter {
public:
    static constexpr quint64 kIntervalMs = 50000;
    // A write put off because the disk still has the last one is tried again this much later.
    static constexpr quint64 kRetryMs = 500;

    explicit RunCheckpointWriter(RunFiles& files);
    ~RunCheckpointWriter();

    // From now on the run is kept: `run` holds its start, its start total, the history's
    // top line and the first-run flag; the other fields are filled at every write.
    void arm(const RunCheckpoint& run);
    bool armed() const { return armed_; }
    // The first-run flag the run would save now.
    void setFirstRunFlag(const QString& flag) { run_.firstRunFlag = flag; }
    // The run's awake and asleep time as the next write keeps it.
    void setFacts(const RunFacts& facts) { run_.facts = facts; }

    // Writes when due. A failed write (a full disk) is reported once on stderr and tried
    // again at the next tick that is due; it never stops the clock.
    void tick(quint64 tick, const QString& runText, const QDateTime& now, const QLocale& locale);
    // Milliseconds of the tick count from `tick` until a tick writes; empty until arm().
    std::optional<quint64> msUntilDue(quint64 tick) const;
    // Writes now and waits until the checkpoint is on the disk (the computer is about to
    // sleep). The next tick's write is due a full interval later.
    void writeNow(quint64 tick, const QString& runText, const QDateTime& now,
                  const QLocale& locale);

    // The run as it stands at `now`, for the exit save.
    RunCheckpoint at(const QString& runText, const QDateTime& now, const QLocale& locale) const;

    // The exit save has begun: no tick writes from now on, and a rewrite still on its way to
    // the disk is waited for and its file let go, so nothing of ours writes to the folder
    // behind the exit save's back.
    void stop();
    // The exit save failed and the run goes on: the next tick writes the file whole.
    void resume();

    int writes() const { return writes_; }
    // How many of them created the file whole.
    int wholeWrites() const { return wholeWrites_; }

private:
    // False when the last rewrite is still on its way to the disk and `wait` is false.
    bool write(const RunCheckpoint& checkpoint, bool wait);

    RunFiles& files_;
    RunCheckpoint run_;
    bool armed_ = false;
    bool written_ = false;
    quint64 lastWrite_ = 0;
    quint64 retryAt_ = 0;
    int writes_ = 0;
    int wholeWrites_ = 0;
    QString lastError_;
    // The file this run created, while it is still the one in the folder.
    std::unique_ptr<InPlaceFile> slots_;
    qint64 slotSize_ = 0;
    quint64 sequence_ = 0;
};

// The total field of a history line, when it holds a duration text.
std::optional<QString> historyLineTotal(const QString& line);
// The run field of a history line (may be empty: an exit before the first clock tick).
QString historyLineRun(const QString& line);
