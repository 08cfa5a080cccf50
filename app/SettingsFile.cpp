// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SettingsFile.h"

#include "app/RunTime.h"

namespace SettingsFile {

// Turns the settings into the positional lines of the settings file and back; fromLines lays the
// lines it gets over the defaults, so a short list still gives complete settings.
Settings defaults(const QString& shippedFolder) {
    return {shippedFolder + QStringLiteral("Skiny/Hodiny.bmp"),
            shippedFolder + QStringLiteral("Alarm.mid"), durationText({}), QStringLiteral("True")};
}

QStringList toLines(const Settings& s) {
    QStringList lines{s.skinFile, s.melodyFile, s.totalRunText, s.firstRunFlag};
    if (!s.countsAsleep)
        lines.append(QStringLiteral("False"));
    return lines;
}

Settings fromLines(const QStringList& lines, const QString& shippedFolder) {
    Settings s = defaults(shippedFolder);
    QString* fields[] = {&s.skinFile, &s.melodyFile, &s.totalRunText, &s.firstRunFlag};
    for (int i = 0; i < 4 && i < lines.size(); ++i)
        *fields[i] = lines.at(i);
    // value(4) is an empty string when there is no fifth line, so just an exact "False" turns the
    // option off.
    s.countsAsleep = lines.value(4) != QLatin1String("False");
    return s;
}

} // namespace SettingsFile
