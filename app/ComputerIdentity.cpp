// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ComputerIdentity.h"

#include "app/SharedFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <optional>

// Turns the key=value lines of the identity file into a ComputerIdentity and back, and settles
// which id this computer uses. The caller passes the hash from machineHashOf to check, which
// parses the lines with fromLines, compares the stored hash with it and replaces what does not
// fit. Nothing here writes a file: check only reports through `renewed` that existing lines have
// changed, and toLines gives the text to store.
QString ComputerIdentity::shownName(const QString& hostname) const {
    return name.isEmpty() ? hostname : name;
}

namespace ComputerIdentityFile {

namespace {

const QStringList kKeys = {QStringLiteral("id"), QStringLiteral("machine"), QStringLiteral("name"),
                           QStringLiteral("folder"), QStringLiteral("since")};

// Accepts just the lower-case form of 36 characters without braces, the same form check generates,
// so an id has a single spelling.
bool isUuid(const QString& text) {
    return text.size() == 36 && !QUuid::fromString(text).isNull() && text == text.toLower();
}

} // namespace

QString machineHash(const QByteArray& machineId) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(machineId.trimmed());
    hash.addData(QByteArrayView("\ntempik shared folder identity 1"));
    return QString::fromLatin1(hash.result().toHex().left(32));
}

QString machineHashOf(const QString& machineIdFile, const QString& hostname) {
    QFile file(machineIdFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray id = file.read(256).trimmed();
        if (!id.isEmpty())
            return machineHash(id);
    }
    // The prefix is hashed too, so a hostname gives a different hash from a machine id with the
    // same text.
    return machineHash("hostname:" + hostname.toUtf8());
}

ComputerIdentity fromLines(const QStringList& lines) {
    ComputerIdentity identity;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without '=' gets an empty key, matches no branch and is kept whole in otherLines;
        // a repeated key takes its last value.
        const QString key = equals < 0 ? QString() : line.left(equals);
        const QString value = line.mid(equals + 1);
        if (key == QLatin1String("id"))
            identity.id = value.trimmed();
        else if (key == QLatin1String("machine"))
            identity.machine = value.trimmed();
        else if (key == QLatin1String("name"))
            identity.name = SharedFiles::cleanName(value);
        else if (key == QLatin1String("folder"))
            identity.folder = value;
        else if (key == QLatin1String("since"))
            identity.since = SharedFiles::readTime(value.trimmed()).value_or(QDateTime());
        else if (!line.isEmpty())
            identity.otherLines << line;
    }
    return identity;
}

QStringList toLines(const ComputerIdentity& identity) {
    QStringList lines{QStringLiteral("id=") + identity.id,
                      QStringLiteral("machine=") + identity.machine};
    if (!identity.name.isEmpty())
        lines << QStringLiteral("name=") + identity.name;
    lines << QStringLiteral("folder=") + identity.folder;
    if (identity.since.isValid())
        lines << QStringLiteral("since=") + SharedFiles::timeText(identity.since);
    return lines + identity.otherLines;
}

Checked check(const std::optional<QStringList>& lines, const QString& machine,
              const QDateTime& now) {
    Checked checked;
    ComputerIdentity& identity = checked.identity;
    if (lines)
        identity = fromLines(*lines);
    // A folder written by hand as a relative path would depend on where Tempik starts.
    if (!identity.folder.isEmpty() && !QDir::isAbsolutePath(identity.folder))
        identity.folder.clear();
    // Must be worked out before the stored hash is overwritten below. With "aa" stored and "bb"
    // passed in, the id is replaced and `since` becomes `now`; with no hash stored, a valid id
    // stays and just the hash is filled in.
    const bool copied = lines && !identity.machine.isEmpty() && identity.machine != machine;
    if (copied || !isUuid(identity.id)) {
        identity.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        checked.renewed = lines.has_value();
        if (copied)
            identity.since = now;
    }
    if (identity.machine != machine) {
        identity.machine = machine;
        checked.renewed = lines.has_value();
    }
    return checked;
}

} // namespace ComputerIdentityFile
