// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include "app/TempikSession.h"
#include "ui/Hlavni/TfrmHlavni.h"
#include "ui/OAplikaci/TfrmOAplikaci.h"
#include "ui/Stopky/TfrmStopky.h"

#include <utility>

// Puts the program together in a fixed order: the session, the main window over it, the session's
// start, and last the two further forms, which are built on the main window and handed back to it.
Program::Program() = default;
Program::~Program() = default;
Program::Program(Program&&) noexcept = default;
// The windows go before the session they show, as they do at the end of a Program.
Program& Program::operator=(Program&& other) noexcept {
    frmHlavni.reset();
    session = std::move(other.session);
    frmHlavni = std::move(other.frmHlavni);
    // A plain pointer would keep its value when moved from, so exchange leaves null in `other`.
    frmOAplikaci = std::exchange(other.frmOAplikaci, nullptr);
    frmStopky = std::exchange(other.frmStopky, nullptr);
    return *this;
}

Program createProgram(HlavniServices services) {
    // Taken before `services` is moved from; they refer to the pointed-to objects, not to the
    // struct.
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
    // The window refers to the session on the heap, so moving the Program leaves that reference
    // good.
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
