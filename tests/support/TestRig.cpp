// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestRig.h"

#include "ui/Hlavni/TfrmHlavni.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// Builds the world a window test runs in and starts the real program inside it. TestRig fills a
// temporary data folder and lends the program pointers to its own fakes through services(), so a
// rig has to outlive the program started on it. WindowTest keeps that order: openWindow() closes
// what was open, makes a rig, lets the test prepare it and only then starts, while closeWindow()
// drops the program before the rig.
QString sourceDir() {
    return QStringLiteral(TEMPIK_SOURCE_DIR);
}

TestRig::TestRig(bool shipData) {
    // A start whose Data/ cannot be written falls back to the user's data folder: keep that
    // inside the rig too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(userDataHome()));
    QDir(dir_.path()).mkpath(QStringLiteral("Data"));
    if (!shipData)
        return;
    // QFile::copy creates no folders, so Skiny has to exist before the face is copied into it.
    QDir(dir_.path()).mkpath(QStringLiteral("Data/Skiny"));
    for (const char* name : {"Skiny/Hodiny.bmp", "Alarm.mid", "Help.html"}) {
        QFile::copy(sourceDir() + QStringLiteral("/Data/") + QLatin1String(name),
                    dataFile(QLatin1String(name)));
        // QFile::copy carries the source's permissions over, so a read-only source tree would
        // otherwise give copies that cannot be rewritten.
        QFile(dataFile(QLatin1String(name)))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

QStringList TestRig::readData(const QString& name) const {
    QFile file(dataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // A closing CR LF leaves one empty piece: "a\r\nb\r\n" splits into a, b and "", and gives two
    // lines. Just one piece is dropped, so a blank last line still counts.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestRig::writeData(const QString& name, const QByteArray& bytes) const {
    QFile file(dataFile(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void TestRig::writeSettings(const QByteArray& total, const QByteArray& flag) const {
    writeData(QStringLiteral("Tempik.dat"), dataFile(QStringLiteral("Skiny/Hodiny.bmp")).toUtf8() +
                                                "\r\n" +
                                                dataFile(QStringLiteral("Alarm.mid")).toUtf8() +
                                                "\r\n" + total + "\r\n" + flag + "\r\n");
}

void TestRig::writeInstalled(const QByteArray& total) const {
    writeData(QStringLiteral("Stopky.txt"), {});
    writeData(QStringLiteral("Historie.txt"), {});
    writeSettings(total);
}

HlavniServices TestRig::services() {
    HlavniServices s;
    s.ticks = &ticks;
    s.clock = &clock;
    s.clockJumps = &clockJumps;
    s.dialogs = &dialogs;
    s.player = &player;
    s.session = &session;
    s.opener = &opener;
    s.notifier = &notifier;
    s.executable = dir_.path() + QStringLiteral("/tempik");
    s.locale = locale;
    s.grafModule = grafModule;
    // The tray switches are read when this runs, so set them before start(); a later change does
    // not reach a shell already made.
    s.makeTrayShell = [this]() -> std::unique_ptr<TrayShell> {
        auto shell = std::make_unique<RecordingTrayShell>(&trayCalls);
        shell->available = trayPresent;
        shell->tipKept = trayKeepsTip;
        shell->messages = &trayMessages;
        trayShell = shell.get();
        return shell;
    };
    return s;
}

Program TestRig::start() {
    Program program = createProgram(services());
    // The tests reach every control at once; the program builds them at the first showing.
    program.frmHlavni->buildWindow();
    return program;
}

QStringList shownTexts(const QAbstractItemView* view) {
    QStringList texts;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

// A failed check returns from this helper only, and the calling test goes on.
void fire(QObject* session, const char* name) {
    QTimer* timer = control<QTimer>(session, name);
    QVERIFY2(timer->isActive(), name);
    // timeout is a private signal of QTimer that other code cannot emit, hence the call by name.
    QVERIFY2(QMetaObject::invokeMethod(timer, "timeout"), name);
}

WindowTest::~WindowTest() = default;

void WindowTest::openWindow(const std::function<void(TestRig&)>& prepare, const QDateTime& now,
                            const char* sheet) {
    closeWindow();
    rig_.emplace();
    if (prepare)
        prepare(*rig_);
    // Set before the start, so that start-up already reads this time.
    if (now.isValid())
        rig_->clock.value = now;
    program_ = rig_->start();
    w_ = program_.frmHlavni.get();
    session_ = program_.session.get();
    QVERIFY(session_->startupSucceeded());
    if (sheet) {
        if (!w_->isVisible()) // a start that is not the first waits in the tray
            rig_->trayShell->press(Qt::LeftButton);
        control<QTabWidget>(w_, "PageControl1")->setCurrentWidget(control<QWidget>(w_, sheet));
    }
    rig_->dialogs.clear();
}

void WindowTest::closeWindow() {
    // The old program is destroyed here, while the fakes it points to still live.
    program_ = Program();
    w_ = nullptr;
    session_ = nullptr;
    rig_.reset();
}
