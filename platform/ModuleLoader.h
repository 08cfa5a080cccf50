// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's modules: Qt plugins in modules/ beside the executable, each with one entry
// object behind an interface of its own (platform/SoundModule.h, ui/Graf/GrafModule.h). A
// module is loaded when it is first needed and stays loaded to the end: what it made runs its
// code until it is deleted.

#include <QCoreApplication>
#include <QObject>
#include <QString>

// The file of a module, fileName from the folder of the executable.
QString moduleBesideExecutable(const QString& executable, const QString& fileName);

// Loads the module at path and returns its entry object; nullptr and why (Qt's or the
// system's words) in *reason when the file is missing or cannot be loaded as a module.
QObject* loadModuleEntry(const QString& path, QString* reason);

// The same as the interface the caller knows the module by; nullptr and why in *reason too
// when the module has another.
template <typename Interface> Interface* loadModule(const QString& path, QString* reason) {
    QObject* entry = loadModuleEntry(path, reason);
    auto* known = qobject_cast<Interface*>(entry);
    if (entry && !known)
        *reason = QCoreApplication::translate("ModuleLoader", "modul nemá rozhraní %1")
                      .arg(QLatin1String(qobject_interface_iid<Interface*>()));
    return known;
}
