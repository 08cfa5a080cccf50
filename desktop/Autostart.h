#pragma once

// Start at logon: the machine-wide XDG autostart entry "Tempik 2.desktop". The program
// writes and removes it but never reads it back.

#include <QByteArray>
#include <QString>

namespace Autostart {

// The first absolute folder of XDG_CONFIG_DIRS (else /etc/xdg) followed by "/autostart".
QString folder();
// folder() + "/Tempik 2.desktop".
QString entryPath();

// The executable as one argument of an Exec= line: quoted when it holds a blank or another
// reserved character, with the escapes a desktop entry's string value needs.
QString execValue(const QString& executable);
// The whole desktop entry that starts the executable.
QByteArray entryText(const QString& executable);

// Writes the entry (the folder is made when missing), replacing any earlier one whole.
// Throws TempikError "Failed to create key <folder>" when the folder or the file cannot be
// written; an earlier entry then stays as it was.
void add(const QString& executable);
// Deletes the entry; a missing entry or a failed deletion is not reported.
void remove();

} // namespace Autostart
