// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart module: the program loads it when the window "Graf doby běhu" is first asked for
// and makes the window here.

#include "ui/Graf/GrafModule.h"

#include "ui/Graf/TfrmGraf.h"

#include <QObject>

class ChartGrafModule : public QObject, public GrafModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GrafModule_iid)
    Q_INTERFACES(GrafModule)

public:
    QWidget* makeWindow(GrafInputs inputs, QWidget* parent) override {
        return new TfrmGraf(std::move(inputs), parent);
    }
};

#include "GrafModule.moc"
