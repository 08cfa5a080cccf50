// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The help page through the desktop's real opener: a stand-in xdg-open first on PATH
// records what it was asked to open.

#include "platform/DesktopOpener.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

// Triggers the help action of the main window and checks which address reaches the desktop's
// opener. initTestCase() first puts a recording script named xdg-open in front of PATH and clears
// the desktop variables; the test then builds the program with a real SystemDesktopOpener and
// waits for the script's record.
class TstHelpXdgOpen : public QObject {
    Q_OBJECT

    QTemporaryDir bin;

private slots:
    void initTestCase() {
        QFile script(bin.path() + QStringLiteral("/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes to a temporary name and then renames it, so the file "opened" is
        // complete as soon as it exists.
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.tmp\"\n"
                     "mv \"$(dirname \"$0\")/opened.tmp\" \"$(dirname \"$0\")/opened\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        // The old PATH stays behind the new folder, since the script itself needs dirname and mv.
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + qgetenv("PATH"));
        // Without a known desktop, Qt hands documents to xdg-open.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP"})
            qunsetenv(name);
    }

    void helpMenuOpensHelpHtml() {
        TestRig rig;
        // Declared before the program, so it is destroyed after it; the services hold a pointer to
        // it.
        SystemDesktopOpener opener;
        HlavniServices services = rig.services();
        services.opener = &opener;
        Program program = createProgram(services);
        rig.dialogs.clear();

        control<QAction>(program.frmHlavni.get(), "Npovdakprogramu1")->trigger();

        const QString opened = bin.path() + QStringLiteral("/opened");
        // The script is a separate process, so its record is polled for.
        QTRY_VERIFY(QFile::exists(opened));
        QFile file(opened);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared as URLs, so the decoded address counts and not how it was spelled on the
        // command line.
        QCOMPARE(QUrl::fromEncoded(file.readAll()),
                 QUrl::fromLocalFile(rig.dataFile(QStringLiteral("Help.html"))));
        QCOMPARE(QDir::current(), QDir(rig.dataFolder()));
        QCOMPARE(rig.dialogs.texts(), QStringList{});
    }
};

QTEST_MAIN(TstHelpXdgOpen)
#include "tst_helpxdgopen.moc"
