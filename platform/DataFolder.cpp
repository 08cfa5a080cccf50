#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

QString executablePath() {
    const QString resolved = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return resolved.isEmpty() ? QCoreApplication::applicationFilePath() : resolved;
}

QString dataFolderFor(const QString& executable) {
    return QFileInfo(executable).absolutePath() + QStringLiteral("/Data/");
}
