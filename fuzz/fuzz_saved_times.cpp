// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Stopky.txt: its lines as the stopwatch window lists them and as its entry dialog takes an
// entry apart. Any fields joined (an entry's, or whatever is typed) split back into what was
// stored of them, all but what of a date or time would run into the separator, and a line
// of both separators joins to itself; a time that reads is written as the same time; the file
// written again reads back the same.

#include "stopwatch/SavedTimes.h"
#include "stopwatch/SavedTimesList.h"

#include "fuzz/FuzzSupport.h"

namespace {

// Whether the field followed by the separator holds no separator before that one.
bool endsClear(const QString& field) {
    return (field + kSavedTimeSeparator).indexOf(kSavedTimeSeparator) == field.size();
}

// A date or time is stored as typed unless it would run into the separator.
bool storedOf(const QString& stored, const QString& typed) {
    return !endsClear(typed) || stored == typed;
}

// Fields joined into a line split back into what was stored of them, and that joins into the
// same line: a date or time loses only what would run into the separator, the note nothing.
void checkStored(const QString& date, const QString& time, const QString& note) {
    const QString line = savedTimeLine(date, time, note);
    const SavedTimeEntry stored = splitSavedTimeLine(line);
    fuzzCheck(savedTimeLine(stored.date, stored.time, stored.note) == line,
              "fields joined split back into the same line");
    fuzzCheck(stored.note == note, "the note is stored as typed");
    fuzzCheck(storedOf(stored.date, date) && storedOf(stored.time, time),
              "a date or time loses only what runs into the separator");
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
        checkStored(entry->date, entry->time, entry->note);
        // The entry dialog's fields as typed, whatever they hold.
        checkStored(entry->note.left(entry->note.size() / 2),
                    entry->note.mid(entry->note.size() / 2), entry->date);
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
