// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tempik.dat: four lines, meaning by position: skin path, melody path, total run time
// (duration text), first-run flag ("True"/"False").

#include <QString>
#include <QStringList>

struct Settings {
    QString skinFile;
    QString melodyFile;
    QString totalRunText;
    QString firstRunFlag;
    // Whether the time asleep counts as running. Kept as a fifth line "False" only when off:
    // the file stays as earlier versions wrote it, and one of them, which writes four lines,
    // leaves the choice at its default.
    bool countsAsleep = true;
};

namespace SettingsFile {

// The default face and melody are the shipped ones in shippedFolder.
Settings defaults(const QString& shippedFolder);
QStringList toLines(const Settings& settings);
// Lines beyond the fourth are ignored; missing lines take their defaults.
Settings fromLines(const QStringList& lines, const QString& shippedFolder);

} // namespace SettingsFile
