// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program keeps its files: beside a copy it can write to, else in the user's data
// folder, which it makes for the user alone.

#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QFile::Permissions kGroupOrOther = QFile::ReadGroup | QFile::WriteGroup |
                                             QFile::ExeGroup | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther;

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;

private slots:
    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(tmp->path() + QStringLiteral("/home")));
    }

    void besideTheProgramWhenWritableElseTheUsersFolder_data() {
        QTest::addColumn<QString>("shipped"); // the state of Data/ beside the program
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("expected"); // {} stands for the temporary folder

        QTest::newRow("writable copy") << "writable"
                                       << "{}/xdg"
                                       << "{}/app/Data/";
        QTest::newRow("read-only installation") << "read-only"
                                                << "{}/xdg"
                                                << "{}/xdg/tempik/";
        QTest::newRow("read-only, XDG_DATA_HOME unset") << "read-only"
                                                        << ""
                                                        << "{}/home/.local/share/tempik/";
        QTest::newRow("read-only, relative XDG_DATA_HOME ignored")
            << "read-only"
            << "rel/data"
            << "{}/home/.local/share/tempik/";
        QTest::newRow("read-only, trailing slash") << "read-only"
                                                   << "{}/xdg/"
                                                   << "{}/xdg/tempik/";
        QTest::newRow("no Data/ at all") << "missing"
                                         << "{}/xdg"
                                         << "{}/xdg/tempik/";
        QTest::newRow("a file named Data") << "file"
                                           << "{}/xdg"
                                           << "{}/xdg/tempik/";
    }
    void besideTheProgramWhenWritableElseTheUsersFolder() {
        QFETCH(QString, shipped);
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        const QString root = tmp->path();
        expected.replace(QStringLiteral("{}"), root);
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdgDataHome.replace("{}", root)));

        QDir(root).mkpath(QStringLiteral("app"));
        if (shipped == QLatin1String("writable") || shipped == QLatin1String("read-only"))
            QDir(root).mkpath(QStringLiteral("app/Data"));
        else if (shipped == QLatin1String("file"))
            touch(root + QStringLiteral("/app/Data"));
        // Root writes into any folder, so a read-only installation is the probe's answer.
        const auto probe = [&](const QString& folder) {
            return shipped != QLatin1String("read-only") && canCreateFilesIn(folder);
        };

        const QString executable = root + QStringLiteral("/app/tempik");
        QCOMPARE(shippedFolderFor(executable), root + QStringLiteral("/app/Data/"));
        QCOMPARE(dataFolderFor(executable, probe), expected);
        QVERIFY(QFileInfo(expected).isDir());
        if (shipped != QLatin1String("writable")) {
            // Made on first use, with every folder it had to make closed to others.
            QCOMPARE(QFileInfo(expected).permissions() & kGroupOrOther, QFile::Permissions());
            QCOMPARE(QFileInfo(expected + QStringLiteral("..")).permissions() & kGroupOrOther,
                     QFile::Permissions());
            QCOMPARE(dataFolderFor(executable, probe), expected); // and found again
        }
        QCOMPARE(QDir(root + QStringLiteral("/app"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 shipped == QLatin1String("missing") ? QStringList{}
                                                     : QStringList{QStringLiteral("Data")});
    }

    void anExistingUserFolderKeepsItsRights() {
        const QString xdg = tmp->path() + QStringLiteral("/xdg");
        QDir().mkpath(xdg + QStringLiteral("/tempik"));
        QFile::setPermissions(xdg + QStringLiteral("/tempik"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup);
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        QCOMPARE(dataFolderFor(tmp->path() + QStringLiteral("/tempik")),
                 xdg + QStringLiteral("/tempik/"));
        QVERIFY(QFileInfo(xdg + QStringLiteral("/tempik")).permissions() & QFile::ReadGroup);
    }

    void probeLeavesNothingBehind_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("writable");
        QTest::newRow("temporary folder") << "{}" << true;
        QTest::newRow("missing folder") << "{}/nothing" << false;
        QTest::newRow("a file") << "{}/file" << false;
        QTest::newRow("read-only file system") << "/proc/" << false;
    }
    void probeLeavesNothingBehind() {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        touch(tmp->path() + QStringLiteral("/file"));
        folder.replace(QStringLiteral("{}"), tmp->path());
        QCOMPARE(canCreateFilesIn(folder), writable);
        QCOMPARE(
            QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("file")}));
    }

    void executablePathIsTheRealFile() {
        QVERIFY(executablePath().endsWith(QStringLiteral("/tst_datafolder")));
    }
};

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
