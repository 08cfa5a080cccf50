// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Program entry: the command line, the language, the application's title, the three
// windows, the message loop.

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/TempikSession.h"
#include "app/TerminalCommands.h"
#include "platform/ClockJumps.h"
#include "platform/DataFolder.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/FreedesktopNotifier.h"
#include "platform/HiddenStart.h"
#include "platform/LogindSession.h"
#include "platform/ModuleLoader.h"
#include "platform/SingleInstance.h"
#include "platform/SleepGuard.h"
#include "platform/SoundModulePlayer.h"
#include "platform/SystemCloseRequests.h"
#include "platform/TickSource.h"
#include "platform/Translations.h"
#include "platform/WallClock.h"
#include "ui/Graf/GrafWindowLoader.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The options answered with no window: --help, --version, a wrong command line, --quit,
// --report, --status, --shared-folder and the commands. No display is needed, and only the
// last five look at the data folder; a command may start the program hidden for it.
int answerInTerminal(int argc, char* argv[], CommandLine::Action action) {
    QCoreApplication app(argc, argv);
    Translations::installForSession(app);
    if (action == CommandLine::Action::Report || action == CommandLine::Action::Status ||
        action == CommandLine::Action::Command || action == CommandLine::Action::SharedFolder) {
        // A command that finds no program running starts this one hidden, as the menu does.
        HiddenProgramStarter starter(executablePath());
        return answerFromTerminal(CommandLine(QCoreApplication::arguments()),
                                  dataFolderFor(executablePath()), starter);
    }
    if (action != CommandLine::Action::Quit)
        return CommandLine(QCoreApplication::arguments()).printAnswer(stdout, stderr);
    const QString folder = dataFolderFor(executablePath());
    // The exit save of a long run with a slow disk, and a box the system close has to close.
    constexpr int kQuitWaitMs = 60000;
    switch (SingleInstance(folder).askRunningToQuit(kQuitWaitMs)) {
    case SingleInstance::QuitAnswer::Ended:
        return 0;
    case SingleInstance::QuitAnswer::NoneRuns:
        std::fprintf(
            stderr, "tempik: %s\n",
            qPrintable(QCoreApplication::translate(
                           "CommandLine", "Nad složkou s daty %1 žádný program Tempik neběží.")
                           .arg(QDir::toNativeSeparators(folder))));
        return 0;
    case SingleInstance::QuitAnswer::StillRuns:
        break;
    }
    std::fprintf(stderr, "tempik: %s\n",
                 qPrintable(QCoreApplication::translate(
                                "CommandLine", "Program Tempik nad složkou s daty %1 neskončil.")
                                .arg(QDir::toNativeSeparators(folder))));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before anything else, with no display and no file: --help in a terminal answers
    // even where no window can open.
    const CommandLine::Action action = CommandLine(argumentsOf(argc, argv)).action();
    if (action != CommandLine::Action::Run && action != CommandLine::Action::Show)
        return answerInTerminal(argc, argv, action);

    QApplication app(argc, argv);
    const QString language = Translations::installForSession(app);
    // The application's title. No display name: Qt would append it to every window title
    // ("Stopky — Tempik 2.1"), and each window carries its own title as it stands.
    QApplication::setApplicationName(QStringLiteral("Tempik 2.1"));
    // Hiding the window to the tray is not the end of the program.
    QApplication::setQuitOnLastWindowClosed(false);

    PlayedSleepTickSource ticks; // the boot-time clock, a played sleep only under a test
    SystemWallClock clock;
    SystemClockJumps clockJumps;
    QtDialogs dialogs;
    const QString executable = executablePath();
    SoundModulePlayer player(
        moduleBesideExecutable(executable, SoundModulePlayer::moduleFileName()));
    LogindSession session;
    SystemDesktopOpener opener;
    // Its picture is read once the tray icon is up (below): reading a picture file loads Qt's
    // picture plugins, which a start hidden in the tray does not wait for. logind's system
    // bus is connected at the first request for the same reason.
    FreedesktopNotifier notifier(QImage(), QStringLiteral("tempik"));

    HlavniServices services;
    services.ticks = &ticks;
    services.clock = &clock;
    services.clockJumps = &clockJumps;
    services.dialogs = &dialogs;
    services.player = &player;
    services.session = &session;
    services.opener = &opener;
    services.notifier = &notifier;
    services.executable = executable;
    services.grafModule = moduleBesideExecutable(executable, grafModuleFileName());
    services.locale = Translations::programLocale(QLocale::system(), language);
    QLocale::setDefault(services.locale); // the calendars' names of months and days

    // One program per data folder: a second start hands over to the running one and ends
    // before it reads or writes anything there.
    SingleInstance instance(dataFolderFor(services.executable));
    switch (instance.claim(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"))) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::OtherRuns:
        return 0;
    case SingleInstance::Claim::NoAnswer:
        dialogs.message(
            QCoreApplication::translate("main", "Program Tempik už běží nad složkou s daty %1, ale "
                                                "neodpovídá. Tento druhý start proto končí, aby se "
                                                "data nepřepsala.")
                .arg(QDir::toNativeSeparators(dataFolderFor(services.executable))));
        return 1;
    }

    // The system's close requests are caught from the start and always win: every modal
    // window is closed as if cancelled and no further box waits for an answer, so the run
    // is saved at once. One that comes while start-up still runs is carried out as soon as
    // start-up (which then shows no more boxes) has finished.
    SystemCloseRequests closeRequests;
    TempikSession* running = nullptr;
    bool closePending = false;
    RunEnd pendingEnd = RunEnd::SystemEnd;
    // tempik --quit ends the program the same way: the client waits for the lock, which is
    // let go once the exit save is done.
    const auto closeAsTheSystemAsks = [&](RunEnd how) {
        dialogs.beginSystemClose();
        closeModalWindows();
        if (running)
            running->systemCloseRequest(how);
        else {
            closePending = true;
            pendingEnd = how;
        }
    };
    QObject::connect(&closeRequests, &SystemCloseRequests::closeRequested, &app,
                     [&] { closeAsTheSystemAsks(RunEnd::SystemEnd); });
    // The user's own request from the command line: the run counts as closed by the user.
    QObject::connect(&instance, &SingleInstance::quitRequested, &app,
                     [&] { closeAsTheSystemAsks(RunEnd::Closed); });

    Program program = createMainWindow(services);
    TfrmHlavni& main = *program.frmHlavni;
    TempikSession& tempik = *program.session;
    // The about box and the stopwatch-entry dialog come with the window's tabs: a start
    // hidden in the tray makes neither.
    auto addFormsOnce = [&program, &dialogs, &opener] {
        if (!program.frmStopky)
            addForms(program, dialogs, opener);
    };
    if (main.isWindowBuilt())
        addFormsOnce();
    else
        QObject::connect(&main, &TfrmHlavni::windowBuilt, &app, addFormsOnce);
    dialogs.setParentWidget(&main);
    if (!tempik.startupSucceeded())
        return 1;
    notifier.setIcon(QImage(QStringLiteral(":/P4.png")));
    running = &tempik;
    QObject::connect(&tempik, &TempikSession::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A program that is ending hands over to nobody: a start now waits for the lock.
    QObject::connect(&tempik, &TempikSession::programEnded, &instance,
                     &SingleInstance::stopListening);
    QObject::connect(&instance, &SingleInstance::showRequested, &tempik,
                     [&tempik](const QString& activationToken) {
                         // Qt takes the desktop's permission to take the focus from here.
                         if (!activationToken.isEmpty())
                             qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
                         tempik.bringToFront();
                     });
    // The terminal's commands (tempik --alarm, --shutdown-in, --cancel, --status).
    QObject::connect(&instance, &SingleInstance::alarmRequested, &tempik,
                     &TempikSession::alarmByCommand);
    QObject::connect(&instance, &SingleInstance::shutdownRequested, &tempik,
                     &TempikSession::shutdownByCommand);
    QObject::connect(&instance, &SingleInstance::cancelRequested, &tempik,
                     [&tempik](InstanceRequest::Schedule which) {
                         if (which == InstanceRequest::Schedule::Alarm)
                             tempik.cancelAlarm();
                         else
                             tempik.cancelShutdown();
                     });
    instance.setStatusProvider([&tempik] { return tempik.status(); });
    // A computer that sleeps may never wake (a flat battery): the run is kept before it sleeps.
    SleepGuard sleepGuard;
    QObject::connect(&sleepGuard, &SleepGuard::aboutToSleep, &tempik,
                     &TempikSession::keepRunBeforeSleep);
    // Timers stood still while it slept: the clock catches up at once.
    QObject::connect(&sleepGuard, &SleepGuard::wokeUp, &clockJumps, &SystemClockJumps::resumed);
    if (closePending)
        QMetaObject::invokeMethod(
            &tempik, [&tempik, pendingEnd] { tempik.systemCloseRequest(pendingEnd); },
            Qt::QueuedConnection);
    else if (action == CommandLine::Action::Show)
        tempik.bringToFront();
    return app.exec();
}
