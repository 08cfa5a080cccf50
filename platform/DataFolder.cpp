// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DataFolder.h"

#include "platform/MessageTexts.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// Settles which folder holds the program's files, brings the user's files into it and words in
// Czech what to tell about it. dataFolderFor picks the folder, carryUserFiles fills it from the
// one beside the executable, and the names it returns go to carriedFilesMessage for the notice.
// Nothing is remembered between calls: the answers come from the arguments, the environment and
// the disk as they are then. Folder paths passed around here end in a slash, because file names
// are appended to them directly.
bool makeFoldersForUser(const QString& path) {
    QString done;
    for (const QString& part : QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        done += QLatin1Char('/') + part;
        // Only missing folders are made, so existing ones keep their rights. A plain file in the
        // way makes mkdir fail; the folders made before it stay.
        if (!QFileInfo(done).isDir() &&
            !QDir().mkdir(done, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    return true;
}

QString executablePath() {
    const QString resolved = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return resolved.isEmpty() ? QCoreApplication::applicationFilePath() : resolved;
}

QString shippedFolderFor(const QString& executable) {
    return QFileInfo(executable).absolutePath() + QStringLiteral("/Data/");
}

QString userDataFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset variable reads as empty, which is not absolute either, so one test covers unset,
    // empty and relative.
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base) + QStringLiteral("/tempik/");
}

bool canCreateFilesIn(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return false;
    // The X's become a unique name, so no existing file is touched, and the probe deletes its file
    // when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zapis-XXXXXX")));
    return probe.open();
}

bool isInstalledCopy(const QString& executable) {
    return QFileInfo(shippedFolderFor(executable) + QLatin1String(kInstalledMarker)).isFile();
}

QString dataFolderFor(const QString& executable,
                      const std::function<bool(const QString&)>& writable) {
    const QString shipped = shippedFolderFor(executable);
    // The marker is tested first, so an installed program's folder is never probed for writing.
    if (!isInstalledCopy(executable) && writable(shipped))
        return shipped;
    const QString user = userDataFolder();
    makeFoldersForUser(user);
    return user;
}

QString dataFolderProblem(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    // stat follows links, so a link to a folder passes as a folder below.
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return QCoreApplication::translate("DataFolder",
                                               "Složka s daty programu %1 neexistuje.")
                .arg(folder);
        // One arg call fills both places at once, so a folder name that itself contains %2 is not
        // filled in by mistake.
        return QCoreApplication::translate("DataFolder",
                                           "Složku s daty programu %1 nelze použít. %2")
            .arg(folder, czechErrnoReason(errno));
    }
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("DataFolder", "%1 není složka.").arg(folder);
    // Asks the kernel, which knows about read-only file systems as well as rights; nothing
    // is created, so nothing can be left behind.
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return QCoreApplication::translate("DataFolder",
                                           "Do složky s daty programu %1 nelze zapisovat. %2")
            .arg(folder, czechErrnoReason(errno));
    return QString();
}

QStringList userFileNames() {
    using namespace DataFileNames;
    // The settings must stay last: carryUserFiles takes their presence as the sign of a finished
    // copy.
    return {kCheckpoint, kSavedTimes, kRunFacts, kHistory, kSettings};
}

QStringList carryUserFiles(const QString& shippedFolder, const QString& dataFolder,
                           bool installed) {
    // Cleaned paths are compared, so a doubled or trailing slash does not make one folder look
    // like two.
    if (QDir::cleanPath(shippedFolder) == QDir::cleanPath(dataFolder) ||
        QFileInfo::exists(dataFolder + DataFileNames::kSettings))
        return {};
    QStringList carried;
    for (const QString& name : userFileNames()) {
        const QFileInfo from(shippedFolder + name);
        if (!from.isFile() || QFileInfo::exists(dataFolder + name))
            continue;
        if (installed && from.ownerId() != ::geteuid())
            continue; // another user's, left by an earlier version
        const std::optional<QByteArray> bytes = TextFile::readBytesIfExists(from.filePath());
        if (!bytes)
            continue;
        // A failure here ends the copying before the settings arrive, so the next call goes on
        // with the files still lacking.
        TextFile::writeBytes(dataFolder + name, *bytes);
        carried.append(name);
    }
    return carried;
}

QString carriedFilesMessage(const QStringList& names, const QString& shippedFolder,
                            const QString& dataFolder, bool installed) {
    QStringList shown = names;
    shown.removeAll(DataFileNames::kCheckpoint); // the run it holds is told by its own notice
    if (shown.isEmpty())
        return QString();
    const QString why =
        installed ? QCoreApplication::translate(
                        "DataFolder", "Složka %1 patří nainstalovanému programu a data uživatelů "
                                      "se v ní už neukládají.")
                        .arg(shippedFolder)
                  : QCoreApplication::translate("DataFolder", "Do složky %1 nelze zapisovat.")
                        .arg(shippedFolder);
    // The text starts with a space because it follows either reason as a second sentence.
    return why + QCoreApplication::translate(
                     "DataFolder", " Soubory %1 proto byly zkopírovány do složky %2 a program od "
                                   "nynějška ukládá svá data tam. Původní soubory zůstaly beze "
                                   "změny.")
                     .arg(shown.join(QStringLiteral(", ")), dataFolder);
}
