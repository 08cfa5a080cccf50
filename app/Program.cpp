// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include "app/TempikSession.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"
#include "ui/Stopky/TfrmStopky.h"

Program::Program() = default;
Program::~Program() = default;
Program::Program(Program&&) noexcept = default;
Program& Program::operator=(Program&&) noexcept = default;

Program createProgram(HlavniServices services) {
    Dialogs& dialogs = *services.dialogs;
    DesktopOpener& opener = *services.opener;
    Program program = createMainWindow(std::move(services));
    addForms(program, dialogs, opener);
    return program;
}

Program createMainWindow(HlavniServices services) {
    Program program;
    SessionServices core = services; // the part the session takes
    program.session = std::make_unique<TempikSession>(std::move(core));
    program.frmHlavni = std::make_unique<TfrmHlavni>(*program.session, std::move(services));
    program.session->start();
    return program;
}

void addForms(Program& program, Dialogs& dialogs, DesktopOpener& opener) {
    TfrmHlavni* main = program.frmHlavni.get();
    program.frmOAplikaci = new TfrmOAplikaci(main, opener);
    program.frmStopky = new TfrmStopky(
        main, dialogs, [main](const QString& line) { main->storeStopkyEntry(line); });
    main->setForms(program.frmOAplikaci, program.frmStopky);
}
