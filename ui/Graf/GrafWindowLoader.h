// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window "Graf doby běhu" and Qt Charts with the OpenGL libraries under it are needed
// only when someone asks for the chart, so they live in a module of their own beside the
// executable (modules/tempik-graf.so, the window behind ui/Graf/GrafModule.h), loaded when
// the window is first made: a program whose chart is never opened never maps them.

#include "ui/Graf/GrafInputs.h"

#include <QString>

class QWidget;

// The module's path from the executable's folder.
inline QString grafModuleFileName() {
    return QStringLiteral("modules/tempik-graf.so");
}

// Loads the module at modulePath (it stays loaded) and makes the window, a top-level window
// owned by parent. Throws TempikError naming the module and why when it cannot be loaded.
QWidget* makeGrafWindow(const QString& modulePath, GrafInputs inputs, QWidget* parent);
