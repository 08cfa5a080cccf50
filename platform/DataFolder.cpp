#include "platform/DataFolder.h"

#include "platform/MessageTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString executablePath() {
    const QString resolved = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return resolved.isEmpty() ? QCoreApplication::applicationFilePath() : resolved;
}

QString dataFolderFor(const QString& executable) {
    return QFileInfo(executable).absolutePath() + QStringLiteral("/Data/");
}

QString dataFolderProblem(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return QStringLiteral("Složka s daty programu %1 neexistuje.").arg(folder);
        return QStringLiteral("Složku s daty programu %1 nelze použít. %2")
            .arg(folder, czechErrnoReason(errno));
    }
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("%1 není složka.").arg(folder);
    // Asks the kernel, which knows about read-only file systems as well as rights; nothing
    // is created, so nothing can be left behind.
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return QStringLiteral("Do složky s daty programu %1 nelze zapisovat. %2")
            .arg(folder, czechErrnoReason(errno));
    return QString();
}
