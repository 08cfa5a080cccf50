// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The duration text "000 : 00 : 00 : 00" of Tempik.dat's total, the history's fields and the
// checkpoint. A text that reads as a duration formats to itself (but for the width of its
// day count), and adding two durations read keeps every field in its range.

#include "app/RunTime.h"

#include <QString>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<Duration> read = parseDurationText(text);
    if (!read)
        return 0;
    const QString formatted = durationText(*read);
    fuzzCheck(parseDurationText(formatted) == read, "a formatted duration reads back the same");
    // The day count is written with three digits at least and no zeros beyond (the reader
    // also takes it shorter or with more zeros); the rest is written as it was.
    const QString separator = QStringLiteral(" : ");
    fuzzCheck(formatted.section(separator, 1) == text.section(separator, 1),
              "a duration formats to itself");
    fuzzCheck(secondsOf(*read) >= 0, "a duration read is not negative");

    // The total after a run: the same text as the saved total and the run.
    const Duration total = addRunToTotal(*read, *read);
    fuzzCheck(total.days >= read->days && total.hours < 24 && total.minutes < 60 &&
                  total.seconds < 60,
              "a total keeps its fields in range");
    fuzzCheck(secondsOf(total) == 2 * secondsOf(*read), "a total adds up");
    return 0;
}
