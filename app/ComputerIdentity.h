// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Who this computer is in the shared folder, kept in the data folder's Sdileni.txt as
// key=value lines (unknown keys kept when it is rewritten):
//   id=       a random UUID, the name of this computer's folder in the shared folder
//   machine=  a hash of the machine id made for this program alone (the raw id never leaves
//             the computer), which tells a data folder copied from another computer
//   name=     the computer's name as the user set it; missing: the hostname
//   folder=   the shared folder; missing or empty: not shared
//   since=    set with a new id for a copied data folder: runs that started before it were
//             the other computer's, and are not published under this id
// The id stays when the hostname changes; a data folder copied to another computer gets a
// new one there.

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

struct ComputerIdentity {
    QString id;
    QString machine;
    QString name;
    QString folder;
    QDateTime since; // invalid: every run of this data folder is this computer's
    QStringList otherLines;

    bool operator==(const ComputerIdentity&) const = default;
    // The name to show: the one set, else `hostname`.
    QString shownName(const QString& hostname) const;
};

namespace ComputerIdentityFile {

inline constexpr QLatin1String kFileName("Sdileni.txt");

// The hash of a machine id as Sdileni.txt keeps it: 32 hex digits of SHA-256 over the id
// and a text of ours.
QString machineHash(const QByteArray& machineId);
// The hash of the machine id in `machineIdFile`; the hostname's when that cannot be read
// (a container without one).
QString machineHashOf(const QString& machineIdFile, const QString& hostname);

ComputerIdentity fromLines(const QStringList& lines);
QStringList toLines(const ComputerIdentity& identity);

// The identity as this computer sees it: Sdileni.txt's lines (none when the file is missing)
// checked against `machine`. A missing or unusable id gets a new one; a file from another
// computer gets a new id and `since` = `now`.
struct Checked {
    ComputerIdentity identity;
    bool renewed = false; // a new id for a file that exists: it must be written
};
Checked check(const std::optional<QStringList>& lines, const QString& machine,
              const QDateTime& now);

} // namespace ComputerIdentityFile
