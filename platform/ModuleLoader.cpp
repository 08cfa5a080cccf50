// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ModuleLoader.h"

#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

QString moduleBesideExecutable(const QString& executable, const QString& fileName) {
    return QFileInfo(executable).absolutePath() + QLatin1Char('/') + fileName;
}

QObject* loadModuleEntry(const QString& path, QString* reason) {
    // Qt looks a missing file up in its own plugin folders and then says only that it found
    // none: the system's words name what is wrong with the file itself.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return nullptr;
    }
    file.close();
    QPluginLoader loader(path);
    QObject* entry = loader.instance();
    if (!entry)
        *reason = loader.errorString();
    return entry;
}
