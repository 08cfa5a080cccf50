#include "app/RunCheckpoint.h"

#include "app/RunRecord.h"
#include "app/RunTime.h"
#include "platform/TempikError.h"

#include <QDateTime>
#include <QLocale>

#include <cstdio>

namespace {

const QString kBars = QStringLiteral(" ||| ");

bool isHistoryDate(const QString& text) {
    return text.size() == 10 && QDate::fromString(text, QStringLiteral("dd.MM.yyyy")).isValid();
}

bool isTimeText(const QString& text) {
    return !text.isEmpty() && text.size() <= 40 && !text.contains(QLatin1Char('|'));
}

} // namespace

namespace RunCheckpointFile {

QStringList toLines(const RunCheckpoint& c) {
    return {c.startDateText, c.startTimeText, c.startTotalText, c.runText,
            c.dateText,      c.timeText,      c.firstRunFlag,   c.historyTopLine};
}

std::optional<RunCheckpoint> fromLines(const QStringList& lines) {
    if (lines.size() < 7)
        return std::nullopt;
    RunCheckpoint c{lines.at(0), lines.at(1), lines.at(2), lines.at(3),
                    lines.at(4), lines.at(5), lines.at(6), lines.value(7)};
    if (!isHistoryDate(c.startDateText) || !isHistoryDate(c.dateText) ||
        !isTimeText(c.startTimeText) || !isTimeText(c.timeText) ||
        !parseDurationText(c.startTotalText) ||
        (!c.runText.isEmpty() && !parseDurationText(c.runText)) || c.firstRunFlag.size() > 40)
        return std::nullopt;
    return c;
}

QString totalText(const RunCheckpoint& c) {
    // An exit before the first clock tick has no run text yet: the total stays as it was.
    if (c.runText.isEmpty())
        return c.startTotalText;
    return durationText(addRunToTotal(parseDurationText(c.startTotalText).value_or(Duration{}),
                                      parseDurationText(c.runText).value_or(Duration{})));
}

QString historyLine(const RunCheckpoint& c) {
    return ::historyLine(c.startDateText, c.startTimeText,
                         QDate::fromString(c.dateText, QStringLiteral("dd.MM.yyyy")), c.timeText,
                         totalText(c), c.runText);
}

bool isOnTopOf(const RunCheckpoint& c, const QStringList& history) {
    if (history.isEmpty())
        return false;
    const QString start = c.startDateText + QStringLiteral("---") + c.startTimeText + kBars;
    return history.at(0).startsWith(start) && history.value(1) == c.historyTopLine;
}

} // namespace RunCheckpointFile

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

void RunCheckpointWriter::arm(const RunCheckpoint& run) {
    run_ = run;
    armed_ = true;
    written_ = false;
}

void RunCheckpointWriter::tick(quint64 tick, const QString& runText, const QDateTime& now,
                               const QLocale& locale) {
    if (!armed_ || (written_ && tick - lastWrite_ < kIntervalMs))
        return;
    // Due again in a full interval even when this write fails: a full disk is not
    // hammered every second.
    written_ = true;
    lastWrite_ = tick;
    try {
        files_.write(RunRecord::kCheckpoint, RunCheckpointFile::toLines(at(runText, now, locale)));
        ++writes_;
        lastError_.clear();
    } catch (const TempikError& e) {
        if (e.text() != lastError_)
            std::fprintf(stderr, "tempik: %s\n", qPrintable(e.text()));
        lastError_ = e.text();
    }
}

RunCheckpoint RunCheckpointWriter::at(const QString& runText, const QDateTime& now,
                                      const QLocale& locale) const {
    RunCheckpoint c = run_;
    c.runText = runText;
    c.dateText = historyDateText(now.date());
    c.timeText = timeOfDayText(now.time(), locale);
    return c;
}
