// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Another computer's files in the shared folder, as the merge reads them: pocitac.txt, a
// behy-YYYY.txt and a file name. Whatever they hold, a name read has no control characters
// and stays short, every number stays within a run's limits, and what reads back writes the
// same bytes again, with nothing skipped.

#include "app/SharedFiles.h"

#include "fuzz/FuzzSupport.h"

namespace {

void computerFile(const QByteArray& bytes) {
    int skipped = 0;
    const std::optional<SharedFiles::ComputerInfo> info =
        SharedFiles::readComputerFile(bytes, skipped);
    fuzzCheck(skipped >= 0, "the count of skipped lines is no less than none");
    if (!info)
        return;
    fuzzCheck(info->name.size() <= SharedFiles::kMaxNameLength, "a name stays short");
    for (const QChar c : info->name)
        fuzzCheck(c.isPrint() && c.category() != QChar::Other_Format,
                  "a name has no control characters");
    fuzzCheck(info->updated.isValid(), "a file read has its time");
    const QByteArray written = SharedFiles::computerFile(*info);
    int skippedAgain = 0;
    const std::optional<SharedFiles::ComputerInfo> again =
        SharedFiles::readComputerFile(written, skippedAgain);
    fuzzCheck(again && skippedAgain == 0, "a written file reads whole");
    fuzzCheck(*again == *info, "a written file reads back the same");
    fuzzCheck(SharedFiles::computerFile(*again) == written, "and writes the same bytes");
}

void runsFile(const QByteArray& bytes) {
    int skipped = 0;
    const std::vector<HistoryRun> runs = SharedFiles::readRunsFile(bytes, skipped);
    for (const HistoryRun& run : runs) {
        fuzzCheck(run.start.isValid() && run.end.isValid(), "a run has its times");
        fuzzCheck(run.measuredSeconds >= 0 && run.measuredSeconds <= SharedFiles::kMaxRunSeconds,
                  "a run's time stays within a run's limits");
        fuzzCheck(run.awakeSeconds.has_value() == run.asleepSeconds.has_value(),
                  "awake and asleep are known together");
    }
    const QByteArray written = SharedFiles::runsFile(runs);
    int skippedAgain = 0;
    const std::vector<HistoryRun> again = SharedFiles::readRunsFile(written, skippedAgain);
    fuzzCheck(skippedAgain == 0 && again.size() == runs.size(), "a written file reads whole");
    fuzzCheck(SharedFiles::runsFile(again) == written, "a written file writes the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int kind = input.ConsumeIntegralInRange<int>(0, 2);
    const std::vector<char> rest = input.ConsumeRemainingBytes<char>();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));
    switch (kind) {
    case 0:
        computerFile(bytes);
        break;
    case 1:
        runsFile(bytes);
        break;
    default: {
        const SharedFiles::NameKind name = SharedFiles::kindOf(QString::fromUtf8(bytes));
        fuzzCheck(!name.conflictCopy || name.kind != SharedFiles::FileKind::None,
                  "only a file of ours has conflict copies");
        break;
    }
    }
    return 0;
}
