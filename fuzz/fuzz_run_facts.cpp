// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// HistorieBehu.txt, the runs' time awake and asleep beside the history, as the program reads
// it. Facts that read write a text that reads as the same facts and is written the same
// again; the file read and written once is written the same from then on, keeps every line
// it could not read, and finds each run's facts by its history line.

#include "app/RunFacts.h"

#include "fuzz/FuzzSupport.h"

namespace {

const QString kBars = QStringLiteral(" ||| ");

void checkFactsText(QStringView text) {
    const std::optional<RunFacts> facts = RunFactsText::fromText(text);
    if (!facts)
        return;
    const QString written = RunFactsText::toText(*facts);
    const std::optional<RunFacts> again = RunFactsText::fromText(written);
    fuzzCheck(again == facts, "facts written read back the same");
    fuzzCheck(RunFactsText::toText(*again) == written, "facts read back write the same text");
    qint64 sum = 0;
    for (const auto& [day, seconds] : facts->asleepByDay)
        sum += seconds;
    fuzzCheck(facts->asleepByDay.empty() || sum == facts->asleepSeconds,
              "the days share out the time asleep");
    fuzzCheck(facts->awakeSeconds >= 0 && facts->asleepSeconds >= 0, "no negative time");
    fuzzCheck(!historyDisplayText(QStringLiteral("x"), &*facts).isEmpty(), "a run is shown");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines =
        TextFile::decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& line : lines) {
        const qsizetype bars = line.indexOf(kBars);
        checkFactsText(bars >= 0 ? QStringView(line).left(bars) : QStringView(line));
    }

    const RunFactsFile file(lines);
    const QStringList written = TextFile::decodeLines(TextFile::encode(file.lines()));
    qsizetype filled = 0;
    for (const QString& line : lines)
        filled += !line.isEmpty();
    fuzzCheck(written.size() == filled, "every line but the empty ones is kept");

    RunFactsFile again(written);
    fuzzCheck(again.lines() == written, "the file written once is written the same again");
    fuzzCheck(again.skippedLines() == file.skippedLines(), "the same lines are skipped");
    for (qsizetype i = 0; i < written.size() - file.skippedLines(); ++i) {
        const QString& line = written.at(i);
        const QString historyLine = line.mid(line.indexOf(kBars) + kBars.size());
        const RunFacts* facts = again.find(historyLine);
        fuzzCheck(facts && RunFactsText::toText(*facts) + kBars + historyLine == line,
                  "a run's facts are found by its history line");
        HistoryRun run;
        again.fill(historyLine, run);
        fuzzCheck(run.asleepSeconds == facts->asleepSeconds, "a run gets its facts");
        // Keeping the same facts again changes nothing.
        again.set(historyLine, *facts);
    }
    fuzzCheck(again.lines() == written, "facts kept again change nothing");
    return 0;
}
