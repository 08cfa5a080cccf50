// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A whole program on fakes: a temporary folder with a stand-in executable and a data folder
// holding the files that ship, injected clocks, boxes answered in advance.

#include "app/Program.h"
#include "tests/support/Fakes.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <optional>

class TfrmHlavni;

class TestRig {
public:
    // shipData: copy the shipped Data/ files (face, melody, help page) into the folder.
    explicit TestRig(bool shipData = true);

    QString folder() const { return dir_.path(); }
    QString dataFolder() const { return dir_.path() + QStringLiteral("/Data/"); }
    QString dataFile(const QString& name) const { return dataFolder() + name; }
    // Tempik.dat naming the shipped face and melody, with `total` and the first-run `flag`.
    void writeSettings(const QByteArray& total = "000 : 00 : 00 : 00",
                       const QByteArray& flag = "False") const;
    // A data folder that has been through a first run: empty lists and Tempik.dat with
    // `total`, so start-up is silent and hidden in the tray.
    void writeInstalled(const QByteArray& total = "000 : 00 : 00 : 00") const;
    // XDG_DATA_HOME while the rig lives; the program's own folder would be its "tempik/".
    QString userDataHome() const { return dir_.path() + QStringLiteral("/home-data"); }
    // The lines of a file of the data folder (CR LF split), or {"<missing>"}.
    QStringList readData(const QString& name) const;
    void writeData(const QString& name, const QByteArray& bytes) const;

    HlavniServices services();
    // Runs the program entry: the three windows, start-up included, with the main window's
    // tabs built (as they are once it shows) so that every control is there to find.
    Program start();

    FakeTicks ticks;
    FakeWallClock clock;
    FakeClockJumps clockJumps;
    FakeDialogs dialogs;
    FakeMediaPlayer player;
    FakeSessionControl session;
    FakeDesktopOpener opener;
    FakeDesktopNotifier notifier;
    QList<RecordingTrayShell::Call> trayCalls;
    QStringList trayMessages;                // "title|text" of the tray's messages
    RecordingTrayShell* trayShell = nullptr; // owned by the tray icon of the last start
    bool trayPresent = true;                 // whether the desktop has a tray at start
    bool trayKeepsTip = true;                // a StatusNotifier host; false plays an XEmbed tray
    QLocale locale{QLocale::Czech, QLocale::CzechRepublic};
    QString grafModule = QStringLiteral(TEMPIK_GRAF_MODULE); // the chart module of the build

private:
    QTemporaryDir dir_;
};

// The texts a list view shows, top to bottom.
QStringList shownTexts(const QAbstractItemView* view);

// The folder of the project's sources (for the shipped files).
QString sourceDir();

// A control of a window, found by its object name as the window's design names it. A name
// that is not there ends the test program at once, naming it.
template <typename T> T* control(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The session's timer `name` fires once, as the event loop lets a due timer fire; the clocks
// the handler reads are the rig's. A timer that is not running fails the test.
void fire(QObject* session, const char* name);

// The base of the tests that click the main window: before every test, init() starts the
// program on a fresh rig (held in std::optional) and cleanup() ends it after. A test that
// needs other data files or another time opens the window again with openWindow(); a test
// class that needs more at either end overrides init() or cleanup() and calls these.
class WindowTest : public QObject {
    Q_OBJECT
public:
    ~WindowTest() override;

protected slots:
    virtual void init() { openWindow(); }
    virtual void cleanup() { closeWindow(); }

protected:
    std::optional<TestRig> rig_;
    Program program_;
    TfrmHlavni* w_ = nullptr;
    TempikSession* session_ = nullptr;

    // Starts the program on a new rig whose data folder `prepare` fills (the shipped files
    // are there already), with the wall clock at `now` when it is valid. With `sheet`, the
    // user then brings the window up (from the tray, where it waits) on that tab. The boxes
    // of start-up are forgotten.
    void openWindow(const std::function<void(TestRig&)>& prepare = {}, const QDateTime& now = {},
                    const char* sheet = nullptr);
    void closeWindow();
};
