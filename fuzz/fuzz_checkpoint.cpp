// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Beh.txt, the checkpoint a run that did not end with an exit save leaves, as start-up reads
// it and records the run it holds. A checkpoint read is written back to the same checkpoint;
// the recovery keeps every line the history had, puts the run into it once, leaves the total
// of Tempik.dat equal to the newest line's, removes the file, and done a second time (a kill
// before the removal) changes nothing.

#include "app/RunCheckpoint.h"
#include "app/RunRecord.h"
#include "app/RunTime.h"
#include "platform/DataFolder.h"
#include "platform/InPlaceFile.h"

#include <map>

#include "fuzz/FuzzSupport.h"

namespace {

using namespace DataFileNames;

const QString kShipped = QStringLiteral("/opt/tempik/Data/");
const QString kOlder = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| "
                                      "001 : 00 : 00 : 00 ||| 000 : 08 : 00 : 00");

// The data folder in memory.
class MemoryFiles : public RunFiles {
public:
    std::optional<QStringList> read(const QString& name) override {
        const auto found = files.find(name);
        if (found == files.end())
            return std::nullopt;
        return found->second;
    }
    void write(const QString& name, const QStringList& lines) override {
        // As the file reads back.
        files[name] = TextFile::decodeLines(TextFile::encode(lines));
    }
    void prepend(const QString& name, const QString& line) override {
        QStringList lines = read(name).value_or(QStringList());
        lines.prepend(line);
        write(name, lines);
    }
    void remove(const QString& name) override { files.erase(name); }
    QString path(const QString& name) const override { return QStringLiteral("/d/") + name; }
    std::unique_ptr<InPlaceFile> openInPlace(const QString&) override { return nullptr; }

    std::map<QString, QStringList> files;
};

// The histories a start may find beside the checkpoint.
enum class HistoryFound {
    AsTheRunFoundIt, // the run's exit save did not get as far as the history
    WithTheRunsLine, // it did: the run's line on top (ended later than the checkpoint)
    Another,         // changed since the run began (by hand, a backup put back)
};

QStringList historyFound(HistoryFound kind, const std::optional<RunCheckpoint>& run) {
    if (!run || kind == HistoryFound::Another)
        return {kOlder};
    QStringList history;
    if (kind == HistoryFound::WithTheRunsLine)
        history.append(RunCheckpointFile::historyLine(*run));
    if (!run->historyTopLine.isEmpty())
        history.append(run->historyTopLine);
    return history;
}

void checkWrittenBack(const RunCheckpoint& run) {
    fuzzCheck(RunCheckpointFile::fromFileLines(RunCheckpointFile::fileLines(run, 7)) == run,
              "a checkpoint written reads back the same");
    const QStringList plain =
        TextFile::decodeLines(TextFile::encode(RunCheckpointFile::toLines(run)));
    fuzzCheck(RunCheckpointFile::fromFileLines(plain) == run,
              "a checkpoint's plain lines read back the same");
    fuzzCheck(parseDurationText(RunCheckpointFile::totalText(run)).has_value(),
              "the total after the run is a duration text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const auto kind = HistoryFound(input.ConsumeIntegralInRange<int>(0, 2));
    const QStringList lines = fileLines(input.ConsumeRemainingBytes<char>());
    const std::optional<RunCheckpoint> read = RunCheckpointFile::fromFileLines(lines);
    if (read)
        checkWrittenBack(*read);

    MemoryFiles folder;
    folder.files[kCheckpoint] = lines;
    const QStringList history = historyFound(kind, read);
    if (!history.isEmpty())
        folder.files[kHistory] = history;
    folder.files[kSettings] = {QStringLiteral("a.bmp"), QStringLiteral("b.mid"),
                               QStringLiteral("001 : 00 : 00 : 00"), QStringLiteral("False")};

    const RunRecord::Recovery recovery = RunRecord::recoverRun(folder, kShipped);
    fuzzCheck(!folder.files.count(kCheckpoint), "the checkpoint is removed");
    if (!read) {
        fuzzCheck(recovery.kind == RunRecord::Recovery::Damaged, "a damaged checkpoint is told");
        fuzzCheck(!RunRecord::damagedMessage(recovery, folder.path(kCheckpoint)).isEmpty(),
                  "a damaged checkpoint has a message");
        return 0;
    }
    fuzzCheck(recovery.kind == RunRecord::Recovery::Recovered, "a checkpoint read is recovered");
    const QStringList after = folder.files[kHistory];
    fuzzCheck(after.mid(after.size() - history.size()) == history,
              "every line the history had stays");
    fuzzCheck(after.size() - history.size() <= 1, "the run goes into the history once");
    fuzzCheck(after.value(0) == recovery.historyLine, "the run's line is the newest");
    const QStringList settings = folder.files[kSettings];
    fuzzCheck(settings.size() == 4 && historyLineTotal(after.at(0)) == settings.at(2),
              "the total is the newest line's");
    fuzzCheck(!RunRecord::recoveredMessage(recovery).isEmpty(), "a recovered run is told");

    // A kill after the history and the settings were written, before the removal. The run's
    // line is known by the line beneath it, so only a history the run began on can tell.
    if (kind == HistoryFound::Another && read->historyTopLine != kOlder)
        return 0;
    const std::map<QString, QStringList> recorded = folder.files;
    folder.files[kCheckpoint] = lines;
    RunRecord::recoverRun(folder, kShipped);
    fuzzCheck(folder.files == recorded, "a second recovery changes nothing");
    return 0;
}
