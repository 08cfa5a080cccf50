// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Nastavení" tab's autostart buttons, the "Nápověda" menu and "Graf doby běhu…" in the
// "Soubor" menu and the history list's context menu.

#include "ui/Hlavni/TfrmHlavni.h"

#include "app/RunTime.h"
#include "ui/Graf/GrafWindowLoader.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"

void TfrmHlavni::btnPridejDoRegClick() {
    session_.addAutostart();
}

void TfrmHlavni::btnOdebratZRegClick() {
    session_.removeAutostart();
}

void TfrmHlavni::Npovdakprogramu1Click() {
    session_.openHelp();
}

void TfrmHlavni::Oaplikaci1Click() {
    if (frmOAplikaci)
        frmOAplikaci->exec();
}

void TfrmHlavni::GrafDobyBehu1Click() {
    // Made only now, so the history is read (and the chart module loaded) only by someone
    // who wants to see it; a second choice brings the open window to the front. A module that
    // cannot be loaded ends the handler with the error box.
    if (!frmGraf) {
        GrafInputs inputs;
        inputs.history = session_.history().lines();
        inputs.runFacts = session_.runFacts();
        inputs.currentRun = [this] {
            const RunMeter& meter = session_.runMeter();
            return CurrentRunReading{meter.startedAt(), secondsOf(meter.run()), meter.facts()};
        };
        inputs.clock = session_.clock();
        inputs.dialogs = services_.dialogs;
        inputs.locale = services_.locale;
        inputs.computers = [this] {
            return session_.sharedFolder().snapshot();
        };
        inputs.computersNotifier = &session_.sharedFolder();
        frmGraf = makeGrafWindow(services_.grafModule, std::move(inputs), this);
        frmGraf->setAttribute(Qt::WA_DeleteOnClose);
    }
    frmGraf->show();
    frmGraf->setWindowState(frmGraf->windowState() & ~Qt::WindowMinimized);
    frmGraf->raise();
    frmGraf->activateWindow();
}
