// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Graf/GrafWindowLoader.h"

#include "platform/TempikError.h"

#include <QDir>
#include <QLibrary>
#include <QWidget>

// The library is never unloaded: the windows it makes run its code until they are deleted.
QWidget* makeGrafWindow(const QString& modulePath, GrafInputs inputs, QWidget* parent) {
    QLibrary module(modulePath);
    auto make = reinterpret_cast<TempikMakeGrafWindow>(module.resolve(TEMPIK_GRAF_FACTORY));
    QWidget* made = make ? make(&inputs, parent) : nullptr;
    if (!made)
        throw TempikError(
            QStringLiteral("Graf doby běhu nelze otevřít: modul s grafem %1 nelze načíst (%2)")
                .arg(QDir::toNativeSeparators(modulePath),
                     make ? QStringLiteral("nevytvořil okno") : module.errorString()));
    return made;
}
