// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stopwatch/StopwatchEngine.h"

#include <QDate>
#include <QString>

#include <optional>

// One line of Stopky.txt: date, separator, stopwatch time, separator, note. The three texts
// are stored exactly as typed. They are read back by the separators rather than by
// character positions, so a time of 100 hours or more, or a line edited by hand, still
// splits into the fields it was written from.

inline constexpr QLatin1String kSavedTimeSeparator("  |||||  ");

struct SavedTimeEntry {
    QString date;
    QString time;
    QString note;
};

// The line splits back into its fields: a date or time that would run into the separator
// after it loses what would join it (see the .cpp).
QString savedTimeLine(const QString& date, const QString& time, const QString& note);

// The fields up to the first separator, between the first and the second, and after the
// second. A missing separator leaves the later fields empty.
SavedTimeEntry splitSavedTimeLine(const QString& line);

// The date a new entry gets: yyyy.mm.dd in every locale.
QString savedTimeDateText(const QDate& date);

struct StopwatchTimeParse {
    std::optional<StopwatchTime> time;
    QString error; // Czech, quotes the field; empty when time holds a value
};

// "H+:MM:SS,T" (any number of hour digits, minutes and seconds below 60, one tenths
// digit; blanks around it are ignored) into the fields of a base time.
StopwatchTimeParse parseStopwatchTime(const QString& field);
