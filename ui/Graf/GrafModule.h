// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The chart module's entry (modules/tempik-graf.so, ui/Graf/GrafModule.cpp): it makes the
// window "Graf doby běhu", which ui/Graf/GrafWindowLoader loads when the window is first
// asked for.

#include "ui/Graf/GrafInputs.h"

#include <QtPlugin>

class QWidget;

class GrafModule {
public:
    virtual ~GrafModule() = default;
    // The window on the inputs, a top-level window owned by parent (or the caller).
    virtual QWidget* makeWindow(GrafInputs inputs, QWidget* parent) = 0;
};

#define GrafModule_iid "example.tempik.GrafModule/1"
Q_DECLARE_INTERFACE(GrafModule, GrafModule_iid)
