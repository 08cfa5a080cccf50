#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

bool makeFoldersForUser(const QString& path) {
    QString done;
    for (const QString& part : QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        done += QLatin1Char('/') + part;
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
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base) + QStringLiteral("/tempik/");
}

bool canCreateFilesIn(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zapis-XXXXXX")));
    return probe.open();
}

QString dataFolderFor(const QString& executable,
                      const std::function<bool(const QString&)>& writable) {
    const QString shipped = shippedFolderFor(executable);
    if (writable(shipped))
        return shipped;
    const QString user = userDataFolder();
    makeFoldersForUser(user);
    return user;
}
