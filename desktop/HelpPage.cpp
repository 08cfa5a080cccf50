// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/HelpPage.h"

#include "platform/Translations.h"

#include <QDir>
#include <QFileInfo>

QString helpPagePath(const QString& shippedFolder, const QString& language) {
    const QDir folder(shippedFolder);
    // Only a listed language gets into the file name; any other value goes straight to the Czech
    // page.
    if (Translations::translatedLanguages().contains(language)) {
        const QString translated = folder.filePath(QStringLiteral("Help.%1.html").arg(language));
        if (QFileInfo::exists(translated))
            return translated;
    }
    // Returned without an existence check, so the caller may get a path to no file.
    return folder.filePath(QStringLiteral("Help.html"));
}
