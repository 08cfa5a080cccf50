// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Autostart.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks where the autostart entry is written, how it is replaced, hidden and removed, and that
// its Exec line leads back to the program whatever its path holds. init() gives each test and data
// row a fresh temporary folder and points both XDG configuration variables into it, so the entries
// land there. Two tests press the main window's buttons through a TestRig, the others call
// Autostart directly, and the results are read back from disk. The data functions run before
// init(), so their rows carry the placeholders {} and {home}, which are matched to real paths in
// the test functions.
QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a marker instead of an empty array, so a missing entry
    // and an empty one do not compare equal. The rows of fallsBackToTheUsersOwnEntry_data() use
    // the same marker.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A stand-in executable that writes the path it was started by into $RECORD.
void writeRecordingScript(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile script(path);
    // On failure QVERIFY leaves just this helper; the calling test goes on, though it is marked as
    // failed.
    QVERIFY(script.open(QIODevice::WriteOnly));
    // printf '%s' adds no line break, so the record can be compared with the path byte for byte.
    script.write("#!/bin/sh\nprintf '%s' \"$0\" > \"$RECORD\"\n");
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class TstAutostart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;
    QString xdg; // the machine-wide config folder of the test

    // The expected place is spelled out here from xdg, the first folder init() lists in
    // XDG_CONFIG_DIRS, and not asked of Autostart, so a wrong path there shows up as a missing
    // entry.
    QString entry() const { return xdg + QStringLiteral("/autostart/Tempik 2.desktop"); }

private slots:
    // Runs before each test and each data row. Assigning the new QTemporaryDir destroys the
    // previous one, which deletes its folder. The xdg and home folders are only named here, not
    // created, so a test starts with neither of them present.
    void init() {
        tmp = std::make_unique<QTemporaryDir>();
        xdg = tmp->path() + QStringLiteral("/xdg");
        qputenv("XDG_CONFIG_DIRS", (xdg + QStringLiteral(":/etc/xdg")).toLocal8Bit());
        // The user's own folder has to move as well, because the fallback writes there and would
        // otherwise touch the configuration of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", (tmp->path() + QStringLiteral("/home")).toLocal8Bit());
    }

    void folderIsTheFirstConfigDir_data() {
        QTest::addColumn<QByteArray>("dirs");
        QTest::addColumn<QString>("folder");
        // A null array stands for a variable that is not set, where the XDG rules give /etc/xdg.
        QTest::newRow("unset") << QByteArray() << "/etc/xdg/autostart";
        QTest::newRow("first of two") << QByteArray("/a/b:/c") << "/a/b/autostart";
        QTest::newRow("trailing slash") << QByteArray("/a/b/") << "/a/b/autostart";
        // "::rel/x:/c" splits into two empty items, rel/x and /c. The first absolute path is /c,
        // so that one counts.
        QTest::newRow("empty and relative skipped") << QByteArray("::rel/x:/c") << "/c/autostart";
    }
    void folderIsTheFirstConfigDir() {
        QFETCH(QByteArray, dirs);
        QFETCH(QString, folder);
        // isNull() and not isEmpty(): a variable set to nothing is a different case from one that
        // is not set. The change does not reach the next row, since init() sets the variable
        // again.
        if (dirs.isNull())
            qunsetenv("XDG_CONFIG_DIRS");
        else
            qputenv("XDG_CONFIG_DIRS", dirs);
        QCOMPARE(Autostart::folder(), folder);
        QCOMPARE(Autostart::entryPath(), folder + QStringLiteral("/Tempik 2.desktop"));
    }

    // The buttons of the "Nastavení" tab; the autostart folder does not exist yet.
    void addTwiceThenRemoveTwice() {
        TestRig rig;
        Program program = rig.start();
        TfrmHlavni& w = *program.frmHlavni;
        // Drops whatever was shown during the start, so the list compared at the end holds just
        // the messages of the four clicks.
        rig.dialogs.clear();

        QTest::mouseClick(control<QPushButton>(&w, "btnPridejDoReg"), Qt::LeftButton);
        const QByteArray expected = "[Desktop Entry]\nType=Application\nName=Tempik 2\nExec=" +
                                    QFile::encodeName(rig.folder()) + "/tempik\n";
        // The click had to create the autostart folder too, since init() leaves it missing.
        QCOMPARE(readAll(entry()), expected);
        // A machine-wide entry is read by the sessions of other users, so it needs the read right
        // for others.
        QVERIFY(QFileInfo(entry()).permissions() & QFileDevice::ReadOther);
        QTest::mouseClick(control<QPushButton>(&w, "btnPridejDoReg"), Qt::LeftButton);
        // The second click must replace the entry under the same name and leave no second file
        // beside it.
        QCOMPARE(QDir(xdg + QStringLiteral("/autostart")).entryList(QDir::Files),
                 QStringList{QStringLiteral("Tempik 2.desktop")});
        QCOMPARE(readAll(entry()), expected);

        QTest::mouseClick(control<QPushButton>(&w, "btnOdebratZReg"), Qt::LeftButton);
        QVERIFY(!QFile::exists(entry()));
        QTest::mouseClick(control<QPushButton>(&w, "btnOdebratZReg"),
                          Qt::LeftButton); // nothing there: same message
        QCOMPARE(rig.dialogs.texts(), (QStringList{
                                          QStringLiteral("Údaj byl přidán do registru"),
                                          QStringLiteral("Údaj byl přidán do registru"),
                                          QStringLiteral("Údaj byl odebrán z registru"),
                                          QStringLiteral("Údaj byl odebrán z registru"),
                                      }));
    }

    // How a folder of the test stands. Runs as root on the build machines, so rights cannot
    // stop a write: a file stands where the folder would be, and an entry that cannot be
    // replaced or deleted is a folder of that name with something in it.
    void arrange(const QString& where, const QString& state, const QString& entryPath) {
        // Only the parent is created at first, so an empty state leaves the autostart folder
        // itself missing.
        const QString parent = QFileInfo(where).path();
        QDir().mkpath(parent);
        if (state == QLatin1String("blocked")) {
            QFile file(where);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (state == QLatin1String("entry")) {
            QDir().mkpath(where);
            QFile file(entryPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The old Exec path differs from the one the program writes, so an entry that was left
            // alone cannot pass for a new one.
            file.write("[Desktop Entry]\nType=Application\nName=Tempik 2\nExec=/old/tempik\n");
        } else if (state == QLatin1String("locked entry")) {
            // mkpath makes the autostart folder, a folder with the entry's name and one more
            // inside it. A folder cannot be opened for writing as a file, and one that is not
            // empty cannot be replaced or deleted by a plain rename or remove.
            QDir().mkpath(entryPath + QStringLiteral("/inside"));
        }
    }
    // "<missing>", "locked" (the stand-in above) or the entry's text with {} for the folder.
    static QString stateOf(const QString& entryPath, const QString& folder) {
        // This has to come first: a folder cannot be read as a file either, so readAll() would
        // report it as missing.
        if (QFileInfo(entryPath).isDir())
            return QStringLiteral("locked");
        return QString::fromUtf8(readAll(entryPath)).replace(folder, QStringLiteral("{}"));
    }
    QString userEntry() const { return tmp->path() + "/home/autostart/Tempik 2.desktop"; }

    // Where "Přidat do registru" and "Odebrat z registru" write and what they say, for the
    // machine-wide folder and the user's one in each state.
    void fallsBackToTheUsersOwnEntry_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("machine"); // "" (folder missing), blocked, entry, locked entry
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("machineAfter");
        QTest::addColumn<QString>("userAfter");
        QTest::addColumn<QString>("box"); // message, or error with its text

        const QString ours = "[Desktop Entry]\nType=Application\nName=Tempik 2\nExec={}/tempik\n";
        // Hidden=true in the user's folder makes the desktop treat a machine-wide entry of the
        // same file name as deleted, for that user alone.
        const QString hidden = "[Desktop Entry]\nType=Application\nName=Tempik 2\nHidden=true\n";
        const QString added = "message: Údaj byl přidán do registru";
        const QString removed = "message: Údaj byl odebrán z registru";
        const QString failed = "error: Nelze vytvořit klíč {home}/autostart.";
        const QString none = "<missing>";

        const auto row = [](const char* name, const char* button, const char* machine,
                            const char* user, const QString& machineAfter, const QString& userAfter,
                            const QString& box) {
            QTest::newRow(name) << QString::fromUtf8(button) << QString::fromUtf8(machine)
                                << QString::fromUtf8(user) << machineAfter << userAfter << box;
        };
        // An entry in the user's folder takes precedence over a machine-wide one of the same name,
        // so the old /old/tempik would win if it stayed.
        row("add: machine-wide, the user's own dropped", "add", "", "entry", ours, none, added);
        row("add: an ordinary user gets an own entry", "add", "blocked", "", none, ours, added);
        row("add: machine-wide entry of another", "add", "locked entry", "", "locked", ours, added);
        // With both folders blocked, the error names the user's folder and not the machine-wide
        // one.
        row("add: nothing writable", "add", "blocked", "blocked", none, none, failed);
        row("add: nothing writable, old entries stay", "add", "locked entry", "locked entry",
            "locked", "locked", failed);
        row("remove: both", "remove", "entry", "entry", none, none, removed);
        row("remove: the user's own", "remove", "blocked", "entry", none, none, removed);
        row("remove: machine-wide of another is hidden for the user", "remove", "locked entry",
            "entry", "locked", hidden, removed);
        // Removing what is not there counts as success, even in the next row where neither folder
        // can be written.
        row("remove: nothing there", "remove", "", "", none, none, removed);
        row("remove: nothing there, nothing writable", "remove", "blocked", "blocked", none, none,
            removed);
    }
    void fallsBackToTheUsersOwnEntry() {
        QFETCH(QString, button);
        QFETCH(QString, machine);
        QFETCH(QString, user);
        QFETCH(QString, machineAfter);
        QFETCH(QString, userAfter);
        QFETCH(QString, box);
        arrange(xdg + QStringLiteral("/autostart"), machine, entry());
        arrange(tmp->path() + QStringLiteral("/home/autostart"), user, userEntry());

        TestRig rig;
        Program program = rig.start();
        rig.dialogs.clear();
        QTest::mouseClick(control<QPushButton>(program.frmHlavni.get(),
                                               button == QLatin1String("add") ? "btnPridejDoReg"
                                                                              : "btnOdebratZReg"),
                          Qt::LeftButton);

        // rig.folder() becomes {} in the text read back, so Exec=<folder>/tempik turns into
        // Exec={}/tempik as in the row. A leftover /old/tempik stays as it is and fails the
        // comparison.
        QCOMPARE(stateOf(entry(), rig.folder()), machineAfter);
        QCOMPARE(stateOf(userEntry(), rig.folder()), userAfter);
        // Leaves the test when the count is wrong, so the next line does not index an empty list.
        QCOMPARE(rig.dialogs.shown.size(), 1);
        QCOMPARE(rig.dialogs.shown[0].kind + QStringLiteral(": ") + rig.dialogs.shown[0].text,
                 QString(box).replace(QStringLiteral("{home}"), tmp->path() + "/home"));
    }

    // The path the desktop would start is the executable's, whatever characters it holds.
    void execRoundTrips_data() {
        // The exec column is the raw text of the file. A path with special characters goes through
        // two layers: quoting puts a backslash before a quote, dollar, backtick or backslash, then
        // the string rules double each backslash. So $HOME becomes \$HOME and then \\$HOME, and a
        // single backslash ends up as four.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<bool>("launch");
        QTest::newRow("plain") << "plain"
                               << "{}/plain/tempik" << true;
        QTest::newRow("blank") << "Moje programy"
                               << "\"{}/Moje programy/tempik\"" << true;
        QTest::newRow("quote") << "a\"b"
                               << "\"{}/a\\\\\"b/tempik\"" << true;
        QTest::newRow("dollar") << "$HOME"
                                << "\"{}/\\\\$HOME/tempik\"" << true;
        QTest::newRow("backslash and backtick") << "a\\b`c"
                                                << "\"{}/a\\\\\\\\b\\\\`c/tempik\"" << true;
        // GLib looks the program up before it undoes %%, so it cannot start such a path;
        // the entry itself is right.
        QTest::newRow("percent") << "100%"
                                 << "{}/100%%/tempik" << false;
        QTest::newRow("Czech letters") << "Plocha čí"
                                       << "\"{}/Plocha čí/tempik\"" << true;
    }
    void execRoundTrips() {
        QFETCH(QString, folder);
        QFETCH(QString, exec);
        QFETCH(bool, launch);
        const QString executable = tmp->path() + QLatin1Char('/') + folder + "/tempik";
        writeRecordingScript(executable);
        Autostart::add(executable);

        const QByteArray text = readAll(entry());
        // The leading line break and the closing one pin down the whole Exec line, and that it is
        // the last one in the file.
        QVERIFY(text.endsWith(
            ("\nExec=" + QString(exec).replace(QStringLiteral("{}"), tmp->path()) + "\n")
                .toUtf8()));

        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry()});
        // Also fails when the tool cannot be started, so desktop-file-validate must be installed
        // where the tests run. The same holds for dex and gio below.
        QVERIFY(validate.waitForFinished());
        QCOMPARE(validate.readAll(), QByteArray());
        QCOMPARE(validate.exitCode(), 0);

        if (folder == QLatin1String("Moje programy")) {
            // dex reads no escapes inside quotes, so it serves only the plain blank.
            QProcess dex;
            dex.start(QStringLiteral("dex"), {QStringLiteral("-d"), entry()});
            QVERIFY(dex.waitForFinished());
            QCOMPARE(QString::fromUtf8(dex.readAllStandardOutput()).trimmed(),
                     QStringLiteral("Executing command: ") + executable);
        }

        if (launch) {
            const QString record = tmp->path() + QStringLiteral("/record");
            QProcess gio;
            // setProcessEnvironment replaces the whole environment, so RECORD is added to a copy
            // of the current one. The started script inherits it through gio.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("RECORD"), record);
            gio.setProcessEnvironment(env);
            gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), entry()});
            QVERIFY(gio.waitForFinished());
            QCOMPARE(gio.readAllStandardError(), QByteArray());
            // The script may still be running when gio has finished, so this polls. It waits for a
            // size above zero because the shell creates the record empty before printf fills it.
            QTRY_VERIFY(QFileInfo(record).size() > 0);
            QCOMPARE(QString::fromUtf8(readAll(record)), executable);
        }
    }
};

QTEST_MAIN(TstAutostart)
#include "tst_autostart.moc"
