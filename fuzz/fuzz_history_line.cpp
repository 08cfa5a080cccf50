// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Historie.txt's lines read back as runs, in a session of one of a few locales. A line that
// reads as a run, written again as the program writes a run's line, reads as the same run;
// and that line, read and written once more, is the same line. The chart cuts the run into
// at most ten years of days, which share out its measured time.

#include "app/HistoryLineReader.h"
#include "app/RunHistoryDays.h"
#include "app/RunTime.h"

#include <QTimeZone>

#include "fuzz/FuzzSupport.h"

namespace {

// The run's line as the exit save writes it; the run's measured time stands for the total.
QString writtenLine(const HistoryRun& run, const QLocale& locale) {
    const QString measured = durationText(durationOf(quint64(run.measuredSeconds) * 1000));
    return historyLine(historyDateText(run.start.date()), timeOfDayText(run.start.time(), locale),
                       run.end.date(), timeOfDayText(run.end.time(), locale), measured, measured);
}

bool sameRun(const HistoryRun& a, const HistoryRun& b) {
    return a.start == b.start && a.end == b.end && a.measuredSeconds == b.measuredSeconds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A zone whose clocks go forward and back, so skipped and doubled hours are read too.
    static const QTimeZone zone("Europe/Prague");
    FuzzedDataProvider input(data, size);
    const QLocale locale = pickLocale(input);
    const QStringList lines = fileLines(input.ConsumeRemainingBytes<char>());
    const HistoryLineReader reader(locale, zone);
    static const RunHistoryDays chart({}, QLocale::c(), zone);
    for (const QString& line : lines) {
        const std::optional<HistoryRun> run = reader.read(line);
        if (!run)
            continue;
        fuzzCheck(run->start.isValid() && run->end.isValid() && run->measuredSeconds >= 0,
                  "a run read has its moments and a measured time");
        const QString written = writtenLine(*run, locale);
        const std::optional<HistoryRun> again = reader.read(written);
        fuzzCheck(again.has_value(), "the line written for a run reads back");
        fuzzCheck(sameRun(*run, *again), "the line written for a run reads as the same run");
        fuzzCheck(writtenLine(*again, locale) == written, "a written line writes itself again");

        const auto pieces = chart.piecesOf(*run);
        fuzzCheck(!pieces.empty() && pieces.size() <= 3654, "a run is cut into ten years at most");
        qint64 shared = 0;
        for (const auto& [day, piece] : pieces)
            shared += piece.measuredSeconds;
        fuzzCheck(shared == run->measuredSeconds, "the days share out the measured time");
    }
    return 0;
}
