// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Stopky.txt: its lines as the stopwatch window lists them and as its entry dialog takes an
// entry apart. Split and joined again, an entry keeps its fields (unless its date or time
// ends with the start of the separator), and a line of both separators is the same line; a
// time that reads is written as the same time; the file written again reads back the same.

#include "stopwatch/SavedTimes.h"
#include "stopwatch/SavedTimesList.h"

#include "fuzz/FuzzSupport.h"

namespace {

bool sameEntry(const SavedTimeEntry& a, const SavedTimeEntry& b) {
    return a.date == b.date && a.time == b.time && a.note == b.note;
}

// Whether the separator after the field is the first one in the field and it.
bool endsClear(const QString& field) {
    return (field + kSavedTimeSeparator).indexOf(kSavedTimeSeparator) == field.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines =
        TextFile::decodeLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    SavedTimesList list;
    list.setLines(lines);
    for (int row = 0; row < lines.size(); ++row) {
        const std::optional<SavedTimeEntry> entry = list.entryAt(row);
        fuzzCheck(entry.has_value(), "every line is an entry");
        const QString joined = savedTimeLine(entry->date, entry->time, entry->note);
        // A field that ends with the start of the separator ("1.1  |||||") runs into the
        // separator after it, and the line splits elsewhere: the format cannot tell.
        if (endsClear(entry->date) && endsClear(entry->time))
            fuzzCheck(sameEntry(splitSavedTimeLine(joined), *entry),
                      "an entry joined splits again");
        const qsizetype first = lines.at(row).indexOf(kSavedTimeSeparator);
        if (first >= 0 &&
            lines.at(row).indexOf(kSavedTimeSeparator, first + kSavedTimeSeparator.size()) >= 0)
            fuzzCheck(joined == lines.at(row), "a line of both separators joins to itself");

        const StopwatchTimeParse parse = parseStopwatchTime(entry->time);
        fuzzCheck(parse.time.has_value() != !parse.error.isEmpty(),
                  "a time field reads or has an error");
        if (parse.time) {
            const StopwatchTime& t = *parse.time;
            fuzzCheck(t.hours >= 0 && t.minutes < 60 && t.seconds < 60 && t.tenths < 10,
                      "a time read is in range");
            fuzzCheck(parseStopwatchTime(stopwatchTimeText(t)).time == parse.time,
                      "a time formats to what it read");
        }
    }
    fuzzCheck(!list.entryAt(int(lines.size())) && !list.entryAt(-1), "no entry outside the list");

    // What the file holds after it was written once is what the next start reads.
    const QStringList written = TextFile::decodeLines(TextFile::encode(lines));
    fuzzCheck(written.size() == lines.size(), "the written file keeps every line");
    fuzzCheck(TextFile::decodeLines(TextFile::encode(written)) == written,
              "a written file reads back the same");
    return 0;
}
