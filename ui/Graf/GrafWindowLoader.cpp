// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Graf/GrafWindowLoader.h"

#include "platform/ModuleLoader.h"
#include "platform/TempikError.h"
#include "ui/Graf/GrafModule.h"

#include <QCoreApplication>
#include <QDir>

// Turns a module path into a ready chart window in two steps: loadModule fetches the plugin's
// interface and notes a reason, then the interface makes the window. Without an interface it
// throws, so a caller gets no null from here.
QWidget* makeGrafWindow(const QString& modulePath, GrafInputs inputs, QWidget* parent) {
    QString reason;
    GrafModule* module = loadModule<GrafModule>(modulePath, &reason);
    if (!module)
        throw TempikError(QCoreApplication::translate(
                              "GrafWindowLoader",
                              "Graf doby běhu nelze otevřít: modul s grafem %1 nelze načíst (%2)")
                              .arg(QDir::toNativeSeparators(modulePath), reason));
    return module->makeWindow(std::move(inputs), parent);
}
