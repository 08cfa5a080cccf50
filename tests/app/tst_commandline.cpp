// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QTest>

using Action = CommandLine::Action;

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void optionsAskForOneThingEach_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::newRow("menu and autostart") << QStringList{} << Action::Run;
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help;
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help;
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version;
        QTest::newRow("-v") << QStringList{"-v"} << Action::Version;
        QTest::newRow("--show") << QStringList{"--show"} << Action::Show;
        QTest::newRow("--quit") << QStringList{"--quit"} << Action::Quit;
        QTest::newRow("help wins") << QStringList{"--show", "--help"} << Action::Help;
        QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style=Fusion",
                                                     "-reverse", "--show"}
                                      << Action::Show;
        QTest::newRow("unknown option") << QStringList{"--hide"} << Action::Error;
        QTest::newRow("unknown with help") << QStringList{"--help", "--bogus"} << Action::Error;
        QTest::newRow("argument") << QStringList{"Historie.txt"} << Action::Error;
        QTest::newRow("show and quit") << QStringList{"--show", "--quit"} << Action::Error;
        QTest::newRow("option value") << QStringList{"--show=now"} << Action::Error;
    }
    void optionsAskForOneThingEach() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        const CommandLine line(QStringList{"tempik"} + arguments);
        QCOMPARE(line.action(), action);
        QCOMPARE(line.errorText().isEmpty(), action != Action::Error);
        QCOMPARE(line.answeredInTerminal(),
                 action == Action::Help || action == Action::Version || action == Action::Error);
    }

    void helpListsTheOptionsButNotQts() {
        const QString help = CommandLine({"tempik", "--help"}).helpText();
        for (const char* option : {"--help", "--version", "--show", "--quit"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        QVERIFY(!help.contains(QLatin1String("platform")));
        QVERIFY(help.contains(QStringLiteral("Vypíše tuto nápovědu a skončí.")));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
