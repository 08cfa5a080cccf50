// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunCheckpoint.h"

#include "app/RunRecord.h"
#include "app/RunTime.h"
#include "platform/DataFolder.h"
#include "platform/InPlaceFile.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <cstdio>

namespace {

// Keeps the current run in a file that can be read back after a sudden end, and turns it into a
// history line. The file has two slots of equal size, each with the record, a sequence number, a
// checksum, the facts if there are some, and padding. RunCheckpointWriter rewrites one slot in
// place while the other stays whole, and fromFileLines takes the newest slot whose checksum holds.
// The writer does nothing until arm() gives it a run; then tick() writes when due and writeNow()
// at once, stop() lets go of the file and resume() carries on with the same run.
const QString kBars = QStringLiteral(" ||| ");

// The length is checked besides the date, which must exist in the calendar: 31.02.2026 is refused.
bool isHistoryDate(const QString& text) {
    return text.size() == 10 && QDate::fromString(text, QStringLiteral("dd.MM.yyyy")).isValid();
}

// A bar is refused because the text becomes part of a history line, whose fields are told apart by
// bars.
bool isTimeText(const QString& text) {
    return !text.isEmpty() && text.size() <= 40 && !text.contains(QLatin1Char('|'));
}

// CRC-32 as zip and PNG compute it.
quint32 crc32(const QByteArray& bytes) {
    // The 256 entries are worked out while compiling, each by eight shifts of one bit, so that a
    // byte costs one lookup at run time.
    static constexpr auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The CRC-32 of zip starts with all bits set and is inverted at the end; both steps are needed
    // to agree with other tools.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Taken over the encoded bytes, so writer and reader must encode the lines alike. It is always
// eight digits: 0x1a2b is written as 00001a2b.
QString checksumText(const QStringList& record) {
    return QStringLiteral("%1").arg(crc32(TextFile::encode(record)), 8, 16, QLatin1Char('0'));
}

// Accepts just the form checksumText writes, with small letters. It spares fromFileLines a
// checksum at nearly every line it tries.
bool isChecksumText(const QString& text) {
    if (text.size() != 8)
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

} // namespace

namespace RunCheckpointFile {

// The order is the file's format: fromLines reads these lines back by position.
QStringList toLines(const RunCheckpoint& c) {
    return {c.startDateText, c.startTimeText, c.startTotalText, c.runText,
            c.dateText,      c.timeText,      c.firstRunFlag,   c.historyTopLine};
}

// The eighth line may be missing and is then taken as empty. An empty run text is valid as well,
// but any other text that is no duration refuses the whole record.
std::optional<RunCheckpoint> fromLines(const QStringList& lines) {
    if (lines.size() < 7)
        return std::nullopt;
    RunCheckpoint c{lines.at(0), lines.at(1), lines.at(2),    lines.at(3), lines.at(4),
                    lines.at(5), lines.at(6), lines.value(7), {}};
    if (!isHistoryDate(c.startDateText) || !isHistoryDate(c.dateText) ||
        !isTimeText(c.startTimeText) || !isTimeText(c.timeText) ||
        !parseDurationText(c.startTotalText) ||
        (!c.runText.isEmpty() && !parseDurationText(c.runText)) || c.firstRunFlag.size() > 40)
        return std::nullopt;
    return c;
}

const QString kFactsMark = QStringLiteral("facts ");

qint64 slotSizeFor(const RunCheckpoint& c) {
    // The record, a sequence number of up to 20 digits, the checksum and the padding's line
    // end, and room for the texts to grow (a run past 999 days, a longer time of day, a few
    // more days asleep).
    qint64 needed = TextFile::encode(toLines(c)).size() + 22 + 10 + 2 + 256;
    // Room for the facts' own line, their checksum with its line end, and growth.
    if (c.facts)
        needed += TextFile::encode({kFactsMark + RunFactsText::toText(*c.facts)}).size() + 10 + 256;
    // Rounds up to whole blocks: were a block 100 bytes, 101 needed would give 200, and 200 would
    // stay 200.
    return (needed + kSlotBlock - 1) / kSlotBlock * kSlotBlock;
}

QStringList slotLines(const RunCheckpoint& c, quint64 sequence, qint64 slotSize) {
    QStringList lines = toLines(c);
    lines.append(QString::number(sequence));
    // The nine lines the checksum covers, copied before the checksum itself is appended.
    const QStringList record = lines;
    lines.append(checksumText(record));
    if (c.facts) {
        // The facts have a checksum of their own, taken together with the record. Damaged facts
        // then leave the run readable, and facts left from another write cannot pass for this
        // record's.
        const QString facts = kFactsMark + RunFactsText::toText(*c.facts);
        lines.append(facts);
        lines.append(checksumText(record + QStringList{facts}));
    }
    const qint64 used = TextFile::encode(lines).size() + 2; // and the padding's line end
    // The empty list tells the writer that the run has outgrown its slot, and the file is then
    // created anew with larger ones.
    if (used > slotSize)
        return {};
    // Fills the slot to its exact size, so that nothing of a longer text written earlier remains.
    // With a slot of 1024 and 600 used, 424 spaces are added.
    lines.append(QString(slotSize - used, QLatin1Char(' ')));
    return lines;
}

// Both slots start out the same, so from the first rewrite on there is a whole one beside the slot
// being written.
QStringList fileLines(const RunCheckpoint& c, quint64 sequence) {
    const QStringList slot = slotLines(c, sequence, slotSizeFor(c));
    return slot + slot;
}

std::optional<RunCheckpoint> fromFileLines(const QStringList& lines) {
    std::optional<RunCheckpoint> newest;
    quint64 newestSequence = 0;
    bool slotted = false;
    // A slot is found by its checksum line, wherever a damaged slot before it ends.
    for (qsizetype i = 0; i + 9 < lines.size(); ++i) {
        if (!isChecksumText(lines.at(i + 9)))
            continue;
        const QStringList record = lines.mid(i, 9);
        bool number = false;
        const quint64 sequence = record.at(8).toULongLong(&number);
        // A slot caught in the middle of a write fails here, and the search goes on to the other
        // one.
        if (!number || checksumText(record) != lines.at(i + 9))
            continue;
        // Set even if fromLines refuses the record: a file with slots must not be read as a bare
        // record below.
        slotted = true;
        std::optional<RunCheckpoint> c = fromLines(record.mid(0, 8));
        const QString facts = lines.value(i + 10);
        if (c && facts.startsWith(kFactsMark) &&
            lines.value(i + 11) == checksumText(record + QStringList{facts}))
            c->facts = RunFactsText::fromText(QStringView(facts).mid(kFactsMark.size()));
        // Of sequences 7 and 8 the slot with 8 wins, in whichever order they stand. Equal numbers,
        // as in a file just created, keep the first.
        if (c && (!newest || sequence > newestSequence)) {
            newest = c;
            newestSequence = sequence;
        }
    }
    // A short file with no valid slot is taken as the bare record without a checksum. A longer one
    // is a damaged slotted file and gives nothing.
    if (!slotted && lines.size() <= 8)
        return fromLines(lines);
    return newest;
}

QString totalText(const RunCheckpoint& c) {
    // An exit before the first clock tick has no run text yet: the total stays as it was.
    if (c.runText.isEmpty())
        return c.startTotalText;
    // Texts that are no durations count as zero; records from fromLines have been checked for this
    // already.
    return durationText(addRunToTotal(parseDurationText(c.startTotalText).value_or(Duration{}),
                                      parseDurationText(c.runText).value_or(Duration{})));
}

QString historyLine(const RunCheckpoint& c) {
    // The leading colons are needed: inside this namespace the bare name would mean this function.
    return ::historyLine(c.startDateText, c.startTimeText,
                         QDate::fromString(c.dateText, QStringLiteral("dd.MM.yyyy")), c.timeText,
                         totalText(c), c.runText);
}

bool isOnTopOf(const RunCheckpoint& c, const QStringList& history) {
    if (history.isEmpty())
        return false;
    const QString start = c.startDateText + QStringLiteral("---") + c.startTimeText + kBars;
    // Both lines must agree: the top one has this run's start, and the one below it is the top
    // line the checkpoint remembers. The bars after the start keep 8:05 from matching 8:05:30. For
    // a first run, a missing second line equals an empty remembered one.
    return history.at(0).startsWith(start) && history.value(1) == c.historyTopLine;
}

} // namespace RunCheckpointFile

// The fields are start, end, total and run. A line with fewer, or whose total is no duration,
// gives nothing.
std::optional<QString> historyLineTotal(const QString& line) {
    const QStringList fields = line.split(kBars);
    if (fields.size() < 4 || !parseDurationText(fields.at(2)))
        return std::nullopt;
    return fields.at(2);
}

QString historyLineRun(const QString& line) {
    const QStringList fields = line.split(kBars);
    return fields.size() < 4 ? QString() : fields.at(3);
}

RunCheckpointWriter::RunCheckpointWriter(RunFiles& files) : files_(files) {}

RunCheckpointWriter::~RunCheckpointWriter() = default;

// Clearing written_ makes the first tick write without waiting for an interval, unless a retry
// time is still ahead.
void RunCheckpointWriter::arm(const RunCheckpoint& run) {
    run_ = run;
    armed_ = true;
    written_ = false;
}

void RunCheckpointWriter::tick(quint64 tick, const QString& runText, const QDateTime& now,
                               const QLocale& locale) {
    if (!armed_ || (written_ && tick - lastWrite_ < kIntervalMs) || tick < retryAt_)
        return;
    // False means only that an earlier sync is still running, so the short retry applies. A failed
    // write returns true and waits the full interval.
    if (!write(at(runText, now, locale), false)) {
        retryAt_ = tick + kRetryMs; // the disk has not finished the last one
        return;
    }
    // Due again in a full interval even when this write failed: a full disk is not
    // hammered every second.
    written_ = true;
    lastWrite_ = tick;
}

// Follows the same conditions as tick(), so that a timer set from it wakes when tick() will really
// write. With the last write at 5000 and an interval of 60000, tick 20000 gives 45000; once the
// time has passed it gives 0, as an unsigned difference would wrap.
std::optional<quint64> RunCheckpointWriter::msUntilDue(quint64 tick) const {
    if (!armed_)
        return std::nullopt;
    const quint64 due = qMax(written_ ? lastWrite_ + kIntervalMs : 0, retryAt_);
    return due > tick ? due - tick : 0;
}

void RunCheckpointWriter::writeNow(quint64 tick, const QString& runText, const QDateTime& now,
                                   const QLocale& locale) {
    if (!armed_)
        return;
    // Waits for the disk and passes over both the interval and the retry time. With wait set,
    // write() has no false to return.
    write(at(runText, now, locale), true);
    written_ = true;
    lastWrite_ = tick;
}

bool RunCheckpointWriter::write(const RunCheckpoint& checkpoint, bool wait) {
    try {
        // A rewrite in place needs the file this run created, with the last rewrite on the
        // disk: then the slot it does not touch holds a whole checkpoint whatever happens.
        if (slots_) {
            switch (slots_->state()) {
            case InPlaceFile::State::Syncing:
                if (!wait)
                    return false;
                slots_->settle();
                break;
            case InPlaceFile::State::Replaced: // an exit save, a removal, a hand
                slots_.reset();
                break;
            case InPlaceFile::State::Ready:
                break;
            }
        }
        const quint64 sequence = sequence_ + 1;
        // Empty when no file is open for rewriting or the text no longer fits; both cases lead to
        // writing the whole file.
        const QStringList slot =
            slots_ ? RunCheckpointFile::slotLines(checkpoint, sequence, slotSize_) : QStringList();
        if (!slot.isEmpty()) {
            slots_->rewrite(RunCheckpointFile::slotOffset(sequence, slotSize_),
                            TextFile::encode(slot));
            if (wait)
                slots_->settle();
        } else {
            slots_.reset();
            const QStringList lines = RunCheckpointFile::fileLines(checkpoint, sequence);
            files_.write(DataFileNames::kCheckpoint, lines);
            ++wholeWrites_;
            // The file is two equal slots, so half its bytes is one slot.
            slotSize_ = TextFile::encode(lines).size() / 2;
            slots_ = files_.openInPlace(DataFileNames::kCheckpoint);
        }
        // Counted up only after success, so a number is not used up by a write that failed.
        sequence_ = sequence;
        ++writes_;
        // Forgotten after a success, so that the same trouble is reported again if it comes back.
        lastError_.clear();
    } catch (const TempikError& e) {
        // What the file holds now is not known: the next write creates it whole.
        slots_.reset();
        // A lasting error, such as a full disk, is printed once and not at every interval.
        if (e.text() != lastError_)
            std::fprintf(stderr, "tempik: %s\n", qPrintable(e.text()));
        lastError_ = e.text();
    }
    return true;
}

void RunCheckpointWriter::stop() {
    armed_ = false;
    slots_.reset(); // waits for a sync still running
}

// The run and the sequence number are still there from before stop(). The next write creates the
// file whole, because stop() let go of it.
void RunCheckpointWriter::resume() {
    armed_ = true;
    written_ = false;
}

// Only the length, date and time are new; the start, the remembered history line and the facts
// stay as arm() got them.
RunCheckpoint RunCheckpointWriter::at(const QString& runText, const QDateTime& now,
                                      const QLocale& locale) const {
    RunCheckpoint c = run_;
    c.runText = runText;
    c.dateText = historyDateText(now.date());
    c.timeText = timeOfDayText(now.time(), locale);
    return c;
}
