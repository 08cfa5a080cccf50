// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Autostart.h"

#include "platform/DataFolder.h"
#include "platform/TempikError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Autostart {

QString folder() {
    QString base = QStringLiteral("/etc/xdg");
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    // Relative entries are invalid in XDG paths and are skipped.
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir)) {
            base = QDir::cleanPath(dir);
            if (base.endsWith(QLatin1Char('/')))
                base.chop(1);
            break;
        }
    }
    return base + QStringLiteral("/autostart");
}

QString entryPath() {
    return folder() + QStringLiteral("/Tempik 2.desktop");
}

QString userFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base) + QStringLiteral("/autostart");
}

QString userEntryPath() {
    return userFolder() + QStringLiteral("/Tempik 2.desktop");
}

QString execValue(const QString& executable) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    QString argument;
    for (QChar c : executable) {
        if (reserved.contains(c))
            quote = true;
        // Inside double quotes these four keep their meaning only behind a backslash.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            argument += QLatin1Char('\\');
        // A lone % would start a field code.
        if (c == u'%')
            argument += QLatin1Char('%');
        argument += c;
    }
    if (quote)
        argument = QLatin1Char('"') + argument + QLatin1Char('"');

    // The escapes of a string value come on top of the quoting: the reader undoes them first.
    QString value;
    for (QChar c : argument) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QByteArray entryText(const QString& executable) {
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Tempik 2\n"
                                        "Exec=") +
                         execValue(executable) + QLatin1Char('\n');
    return text.toUtf8();
}

namespace {

// The whole entry replaces the file, or the old file stays as it was.
bool writeEntry(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Every session that reads the entry may read it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    return file.commit();
}

} // namespace

void add(const QString& executable) {
    const QByteArray bytes = entryText(executable);
    if (QDir().mkpath(folder()) && writeEntry(entryPath(), bytes)) {
        // A user's own entry of the same name would take the machine-wide one's place.
        QFile::remove(userEntryPath());
        return;
    }
    if (!makeFoldersForUser(userFolder()) || !writeEntry(userEntryPath(), bytes))
        throw TempikError(
            QCoreApplication::translate("Autostart", "Nelze vytvořit klíč %1").arg(userFolder()));
}

void remove() {
    QFile::remove(userEntryPath());
    if (QFile::exists(entryPath()) && !QFile::remove(entryPath())) {
        // The machine-wide entry belongs to someone else: switch it off for this user.
        makeFoldersForUser(userFolder());
        writeEntry(userEntryPath(),
                   "[Desktop Entry]\nType=Application\nName=Tempik 2\nHidden=true\n");
    }
}

} // namespace Autostart
