// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Tempik.dat as start-up reads it, with a history to take a lost total from. Whatever the
// file holds, the total read is a duration text; a file that needs no repair is taken as it
// is; a repair names the file; and the file as the program then writes it reads back the
// same, with nothing left to repair.

#include "app/RunRecord.h"
#include "app/RunTime.h"
#include "app/SettingsFile.h"

#include "fuzz/FuzzSupport.h"

namespace {

const QString kShipped = QStringLiteral("/opt/tempik/Data/");
const QString kPath = QStringLiteral("/home/u/.local/share/tempik/Tempik.dat");

bool sameSettings(const Settings& a, const Settings& b) {
    return SettingsFile::toLines(a) == SettingsFile::toLines(b);
}

// The histories start-up may find beside the file: none, a good one, one whose newest line
// is damaged.
QStringList pickHistory(FuzzedDataProvider& input) {
    const QString top = QStringLiteral("18.09.2005---09:05:03 ||| 18.09.2005---17:45:10 ||| "
                                       "012 : 03 : 20 : 45 ||| 000 : 08 : 40 : 07");
    const QString older = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| "
                                         "001 : 00 : 00 : 00 ||| 000 : 08 : 00 : 00");
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        return {};
    case 1:
        return {top, older};
    default:
        return {QStringLiteral("18.09.2005---09:05:03 ||| 18.09"), older};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QStringList history = pickHistory(input);
    const auto readHistory = [&history] {
        return history;
    };
    const QStringList lines = fileLines(input.ConsumeRemainingBytes<char>());

    const RunRecord::LoadedSettings loaded =
        RunRecord::loadSettings(lines, readHistory, kShipped, kPath);
    fuzzCheck(parseDurationText(loaded.settings.totalRunText).has_value(),
              "the total read is a duration text");
    if (!loaded.write) {
        fuzzCheck(loaded.message.isEmpty(), "a file taken as it is has no message");
        fuzzCheck(sameSettings(loaded.settings, SettingsFile::fromLines(lines, kShipped)),
                  "a file taken as it is is read as it is");
    } else {
        fuzzCheck(loaded.message.contains(kPath), "a repair names the file");
    }
    fuzzCheck(loaded.message.size() < 2000, "a message stays short");

    const QStringList written = SettingsFile::toLines(loaded.settings);
    const RunRecord::LoadedSettings again = RunRecord::loadSettings(
        TextFile::decodeLines(TextFile::encode(written)), readHistory, kShipped, kPath);
    fuzzCheck(!again.write && again.message.isEmpty(), "a written file needs no repair");
    fuzzCheck(sameSettings(again.settings, loaded.settings), "a written file reads back the same");
    return 0;
}
