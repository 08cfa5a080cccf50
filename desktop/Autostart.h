// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Start at logon: the XDG autostart entry "Tempik 2.desktop", machine-wide when the user may
// write it, else the user's own. The program writes and removes it but never reads it back.

#include <QByteArray>
#include <QString>

namespace Autostart {

// The first absolute folder of XDG_CONFIG_DIRS (else /etc/xdg) followed by "/autostart".
QString folder();
// folder() + "/Tempik 2.desktop".
QString entryPath();
// $XDG_CONFIG_HOME (else ~/.config) followed by "/autostart"; an entry there takes the place of
// the machine-wide one of the same name for this user.
QString userFolder();
// userFolder() + "/Tempik 2.desktop".
QString userEntryPath();

// The executable as one argument of an Exec= line: quoted when it holds a blank or another
// reserved character, with the escapes a desktop entry's string value needs.
QString execValue(const QString& executable);
// The whole desktop entry that starts the executable.
QByteArray entryText(const QString& executable);

// Writes the machine-wide entry, replacing any earlier one whole, and drops the user's own,
// which would hide it. Without the right to write there, writes the user's own entry instead.
// Throws TempikError "Nelze vytvořit klíč <user folder>" when neither can be written; the
// earlier entries then stay as they were.
void add(const QString& executable);
// Deletes both entries. A machine-wide entry this user may not delete is switched off for the
// user by a hidden entry of the user's own. Nothing is reported.
void remove();

} // namespace Autostart
