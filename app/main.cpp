// Program entry: the application's title, the three windows, the message loop.

#include "app/Program.h"
#include "platform/DataFolder.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/GstMediaPlayer.h"
#include "platform/LogindSession.h"
#include "platform/SystemCloseRequests.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempik 2.1"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tempik 2.1"));
    // Hiding the window to the tray is not the end of the program.
    QApplication::setQuitOnLastWindowClosed(false);
    registerApplicationFonts();

    BootTimeTickSource ticks;
    SystemWallClock clock;
    QtDialogs dialogs;
    GstMediaPlayer player;
    LogindSession session;
    SystemDesktopOpener opener;

    HlavniServices services;
    services.ticks = &ticks;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.player = &player;
    services.session = &session;
    services.opener = &opener;
    services.executable = executablePath();
    services.locale = QLocale::system();

    // The system's close requests are caught from the start and always win: every modal
    // window is closed as if cancelled and no further box waits for an answer, so the run
    // is saved at once. One that comes while start-up still runs is carried out as soon as
    // start-up (which then shows no more boxes) has finished.
    SystemCloseRequests closeRequests;
    TfrmHlavni* window = nullptr;
    bool closePending = false;
    QObject::connect(&closeRequests, &SystemCloseRequests::closeRequested, &app, [&] {
        dialogs.beginSystemClose();
        closeModalWindows();
        if (window)
            window->systemCloseRequest();
        else
            closePending = true;
    });

    Program program = createProgram(services);
    TfrmHlavni& main = *program.frmHlavni;
    dialogs.setParentWidget(&main);
    if (!main.startupSucceeded())
        return 1;
    window = &main;
    QObject::connect(&main, &TfrmHlavni::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (closePending)
        QMetaObject::invokeMethod(&main, &TfrmHlavni::systemCloseRequest, Qt::QueuedConnection);
    return app.exec();
}
