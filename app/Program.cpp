// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"
#include "ui/Stopky/TfrmStopky.h"

Program createProgram(HlavniServices services) {
    Dialogs& dialogs = *services.dialogs;
    DesktopOpener& opener = *services.opener;
    Program program = createMainWindow(std::move(services));
    addForms(program, dialogs, opener);
    return program;
}

Program createMainWindow(HlavniServices services) {
    Program program;
    program.frmHlavni = std::make_unique<TfrmHlavni>(std::move(services));
    return program;
}

void addForms(Program& program, Dialogs& dialogs, DesktopOpener& opener) {
    TfrmHlavni* main = program.frmHlavni.get();
    program.frmOAplikaci = new TfrmOAplikaci(main, opener);
    program.frmStopky = new TfrmStopky(
        main, dialogs, [main](const QString& line) { main->storeStopkyEntry(line); });
    main->setForms(program.frmOAplikaci, program.frmStopky);
}
