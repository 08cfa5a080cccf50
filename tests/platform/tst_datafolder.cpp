// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program keeps its files: beside a copy it can write to, else in the user's data
// folder, which it makes for the user alone.

#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Masked against a folder's permissions, this leaves nothing when only the owner has any rights.
constexpr QFile::Permissions kGroupOrOther = QFile::ReadGroup | QFile::WriteGroup |
                                             QFile::ExeGroup | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther;

// Creates an empty file, or empties one that exists. A failed QVERIFY leaves only this helper: the
// test is marked as failed, but its caller runs on.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Works on real folders under a temporary one and steers the choice of the data folder through
// HOME and XDG_DATA_HOME, which every row that depends on them sets anew.
class TestDataFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;

private slots:
    // Runs before every row. Assigning the new folder deletes the previous one with all its
    // contents, so each row starts from an empty folder.
    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        // Only the variable is set, the folder itself isn't made: the rows that end up under home
        // check that the missing folders are created.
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
        // The variable is in fact set to an empty value, which has to lead to the same default
        // under HOME.
        QTest::newRow("read-only, XDG_DATA_HOME unset") << "read-only"
                                                        << ""
                                                        << "{}/home/.local/share/tempik/";
        // A relative path would mean another folder for each working directory, so it is treated
        // as if it weren't there.
        QTest::newRow("read-only, relative XDG_DATA_HOME ignored")
            << "read-only"
            << "rel/data"
            << "{}/home/.local/share/tempik/";
        // The slash at the end must not be doubled in the result.
        QTest::newRow("read-only, trailing slash") << "read-only"
                                                   << "{}/xdg/"
                                                   << "{}/xdg/tempik/";
        QTest::newRow("no Data/ at all") << "missing"
                                         << "{}/xdg"
                                         << "{}/xdg/tempik/";
        // The path beside the program exists here but is no folder, so existence alone must not
        // decide.
        QTest::newRow("a file named Data") << "file"
                                           << "{}/xdg"
                                           << "{}/xdg/tempik/";
        // Data/ can be written to in this row and the probe says so; it is Instalace.txt inside it
        // that sends the files to the user's folder.
        QTest::newRow("installed, writable") << "installed"
                                             << "{}/xdg"
                                             << "{}/xdg/tempik/";
    }
    void besideTheProgramWhenWritableElseTheUsersFolder() {
        QFETCH(QString, shipped);
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        const QString root = tmp->path();
        expected.replace(QStringLiteral("{}"), root);
        // replace works in place and finds no {} in "rel/data" or in the empty text, so these
        // reach the variable unchanged.
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdgDataHome.replace("{}", root)));

        QDir(root).mkpath(QStringLiteral("app"));
        // In the "file" row Data must not be made as a folder, or the touch below could not create
        // a file of that name.
        if (shipped != QLatin1String("missing") && shipped != QLatin1String("file"))
            QDir(root).mkpath(QStringLiteral("app/Data"));
        if (shipped == QLatin1String("installed"))
            touch(root + QStringLiteral("/app/Data/Instalace.txt"));
        else if (shipped == QLatin1String("file"))
            touch(root + QStringLiteral("/app/Data"));
        // Root writes into any folder, so a read-only installation is the probe's answer.
        const auto probe = [&](const QString& folder) {
            // The other rows get the real answer of canCreateFilesIn for the folder that
            // dataFolderFor asks about.
            return shipped != QLatin1String("read-only") && canCreateFilesIn(folder);
        };

        // No such file is ever created: only the path is used, to find the folder beside it.
        const QString executable = root + QStringLiteral("/app/tempik");
        QCOMPARE(shippedFolderFor(executable), root + QStringLiteral("/app/Data/"));
        QCOMPARE(dataFolderFor(executable, probe), expected);
        // dataFolderFor doesn't just name the folder, it has made it by the time it returns.
        QVERIFY(QFileInfo(expected).isDir());
        if (shipped != QLatin1String("writable")) {
            // Made on first use, with every folder it had to make closed to others.
            QCOMPARE(QFileInfo(expected).permissions() & kGroupOrOther, QFile::Permissions());
            // Since expected ends in a slash, this is the parent, such as {}/xdg, which didn't
            // exist before either. In the writable row the test made the folders itself with
            // ordinary rights, so that row is left out.
            QCOMPARE(QFileInfo(expected + QStringLiteral("..")).permissions() & kGroupOrOther,
                     QFile::Permissions());
            QCOMPARE(dataFolderFor(executable, probe), expected); // and found again
        }
        // Hidden entries are listed too, so a file left by the probe would show. In the "missing"
        // row the list must be empty: Data/ isn't created beside the program.
        QCOMPARE(QDir(root + QStringLiteral("/app"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 shipped == QLatin1String("missing") ? QStringList{}
                                                     : QStringList{QStringLiteral("Data")});
    }

    // The user's files beside a copy that can no longer keep them go on in the data folder:
    // copied once, never changed where they were.
    void carriesTheUsersFilesOnce_data() {
        QTest::addColumn<QStringList>("beside");  // the user's files beside the program
        QTest::addColumn<QStringList>("already"); // files the data folder holds already
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("othersFiles"); // beside: another user's (needs root)
        QTest::addColumn<QStringList>("carried");
        // The order matters, as the lists are compared element by element. Tempik.dat comes last,
        // and the rows below rely on that.
        const QStringList all{"Stopky.txt", "Historie.txt", "Tempik.dat"};
        QTest::newRow("a read-only copy") << all << QStringList{} << false << false << all;
        // The checkpoint goes before all the others: the expected order is Beh.txt, Stopky.txt,
        // Historie.txt, Tempik.dat.
        QTest::newRow("a killed run's checkpoint too")
            << all + QStringList{"Beh.txt"} << QStringList{} << false << false
            << QStringList{"Beh.txt"} + all;
        QTest::newRow("only a history") << QStringList{"Historie.txt"} << QStringList{} << false
                                        << false << QStringList{"Historie.txt"};
        QTest::newRow("nothing beside")
            << QStringList{} << QStringList{} << false << false << QStringList{};
        // Tempik.dat in the data folder means that it is in use, and then nothing is copied, not
        // even the files it lacks.
        QTest::newRow("the data folder in use")
            << all << QStringList{"Tempik.dat"} << false << false << QStringList{};
        // Being copied last, Tempik.dat is missing whenever the copying was interrupted. The next
        // start goes on from there: Stopky.txt is kept as it is and only the remaining two are
        // copied.
        QTest::newRow("a copy cut short before Tempik.dat")
            << all << QStringList{"Stopky.txt"} << false << false
            << QStringList{"Historie.txt", "Tempik.dat"};
        QTest::newRow("installed, the user's own") << all << QStringList{} << true << false << all;
        // Only root can give a file to another user, so for anyone else the row isn't added at
        // all.
        if (::geteuid() == 0)
            QTest::newRow("installed, another user's")
                << all << QStringList{} << true << true << QStringList{};
    }
    void carriesTheUsersFilesOnce() {
        QFETCH(QStringList, beside);
        QFETCH(QStringList, already);
        QFETCH(bool, installed);
        QFETCH(bool, othersFiles);
        QFETCH(QStringList, carried);
        const QString shipped = tmp->path() + QStringLiteral("/app/Data/");
        const QString data = tmp->path() + QStringLiteral("/xdg/tempik/");
        QDir().mkpath(shipped);
        QDir().mkpath(data);
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        for (const QString& name : beside) {
            // The name makes each file different. The line ends in CR LF and the lone byte after
            // the letter isn't valid UTF-8, so a copy made by decoding and encoding the text would
            // not match.
            write(shipped + name, "beside " + name.toUtf8() + "\r\nš\xe8\r\n");
            if (othersFiles)
                QCOMPARE(::chown(QFile::encodeName(shipped + name).constData(), 65534, 65534), 0);
        }
        // Differs from whatever lies beside the program, so an overwritten file would be noticed.
        for (const QString& name : already)
            write(data + name, "own");
        // Maps each file name to its bytes. Hidden files are included, so that leftovers of the
        // copying count as well.
        const auto snapshot = [](const QString& folder) {
            QMap<QString, QByteArray> files;
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                QFile file(folder + name);
                if (file.open(QIODevice::ReadOnly))
                    files.insert(name, file.readAll());
            }
            return files;
        };
        const auto before = snapshot(shipped);

        QCOMPARE(carryUserFiles(shipped, data, installed), carried);
        // The files beside the program must keep their bytes, and none may be added or removed.
        QCOMPARE(snapshot(shipped), before);
        const auto after = snapshot(data);
        for (const QString& name : carried)
            QCOMPARE(after.value(name), before.value(name)); // byte for byte
        for (const QString& name : already)
            QCOMPARE(after.value(name), QByteArray("own"));
        // The data folder holds what was carried and what it had, and nothing else. After the copy
        // cut short that is 2 carried and 1 already there, so 3; in the folder already in use it
        // is 0 and 1.
        QCOMPARE(after.size(), QSet<QString>(carried.begin(), carried.end())
                                   .unite(QSet<QString>(already.begin(), already.end()))
                                   .size());
        // Once there, the folder is the user's: a later start copies nothing.
        if (carried.contains(QStringLiteral("Tempik.dat")))
            QCOMPARE(carryUserFiles(shipped, data, installed), QStringList{});
        // The folder beside the program is its own data folder: nothing to carry.
        QCOMPARE(carryUserFiles(shipped, shipped, installed), QStringList{});
    }

    void carriedFilesAreToldOnce() {
        // Beh.txt was copied too but isn't named in the message, which lists the other two in the
        // order given.
        QCOMPARE(carriedFilesMessage({"Beh.txt", "Historie.txt", "Tempik.dat"},
                                     "/media/stick/Data/", "/home/jana/.local/share/tempik/",
                                     false),
                 QStringLiteral("Do složky /media/stick/Data/ nelze zapisovat. Soubory "
                                "Historie.txt, Tempik.dat proto byly zkopírovány do složky "
                                "/home/jana/.local/share/tempik/ a program od nynějška ukládá "
                                "svá data tam. Původní soubory zůstaly beze změny."));
        // The last argument changes the reason: an installed program is told about as such, not as
        // a folder that can't be written to.
        QVERIFY(carriedFilesMessage({"Tempik.dat"}, "/usr/lib/tempik/Data/",
                                    "/root/.local/share/tempik/", true)
                    .startsWith("Složka /usr/lib/tempik/Data/ patří nainstalovanému programu"));
        // With the checkpoint as the only file there is nothing left to name, so the message is
        // empty, just as for an empty list.
        QCOMPARE(carriedFilesMessage({"Beh.txt"}, "/a/", "/b/", false), QString());
        QCOMPARE(carriedFilesMessage({}, "/a/", "/b/", false), QString());
    }

    void anExistingUserFolderKeepsItsRights() {
        const QString xdg = tmp->path() + QStringLiteral("/xdg");
        QDir().mkpath(xdg + QStringLiteral("/tempik"));
        // The group may read and enter this folder, unlike one that dataFolderFor makes itself, so
        // a tightening of the rights would be visible.
        QFile::setPermissions(xdg + QStringLiteral("/tempik"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup);
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        // No Data/ lies beside this path, so the user's folder is chosen. It exists already and
        // must be taken as it is.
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
        // Files can't be created in /proc even by root, so this row holds whoever runs the tests,
        // which a folder with its write permission taken away would not.
        QTest::newRow("read-only file system") << "/proc/" << false;
    }
    void probeLeavesNothingBehind() {
        QFETCH(QString, folder);
        QFETCH(bool, writable);
        // Serves as the target of the "a file" row and, in all rows, as the one entry that has to
        // be left at the end.
        touch(tmp->path() + QStringLiteral("/file"));
        folder.replace(QStringLiteral("{}"), tmp->path());
        QCOMPARE(canCreateFilesIn(folder), writable);
        // Checked after both answers: neither a file made for the trial may stay behind, nor may
        // the missing folder have been created by asking about it.
        QCOMPARE(
            QDir(tmp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("file")}));
    }

    void executablePathIsTheRealFile() {
        // The name is that of the test program itself, so it has to change along with the build
        // target.
        QVERIFY(executablePath().endsWith(QStringLiteral("/tst_datafolder")));
    }
};

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
