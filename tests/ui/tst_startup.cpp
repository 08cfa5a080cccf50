// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up on a temporary data folder holding only the shipped files.

#include "TrayIkona/TrayIkona.h"
#include "platform/LocaleTexts.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/Controls.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

#include <unistd.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QString kStopkyNotice =
    QStringLiteral("Soubor Stopky.txt nelze najít, proto bude vytvořen nový.");

QString firstRunNotice() {
    return QStringLiteral(
        "Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro přidání do "
        "registru. Díky tomu vám pak bude program měřit celkovou dobu spuštění počítače. "
        "Automatické spouštění aplikace lze kdykoliv zrušit tlačítkem Odebrat z registru.");
}

// The folder the skin chooser opens in, where the shipped faces lie; the user cancels it.
QString skinChooserFolder(TfrmHlavni& w, const FakeDialogs& dialogs) {
    QTest::mouseClick(control<ClickableImage>(&w, "Image1"), Qt::LeftButton);
    return dialogs.openRequests.isEmpty() ? QString() : dialogs.openRequests.last().initialFolder;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesFilesAndOpensSettings();
    void secondStartIsSilentAndHidden();
    void onlyTrueExactlyIsAFirstRun_data();
    void onlyTrueExactlyIsAFirstRun();
    void missingSkinAndMelodyAreNamed();
    void shortOrDamagedSettingsFile();
    void historyAndSavedTimesLoadInFileOrder();
    void hiddenStartBuildsTheTabsAtTheFirstShowing();
    void unwritableCopyKeepsFilesInTheUserFolder_data();
    void unwritableCopyKeepsFilesInTheUserFolder();
    void unusableDataFolderEndsWithoutWriting();
    void installedProgramCarriesTheFilesLeftBesideItOnce();
};

void TestStartup::firstStartCreatesFilesAndOpensSettings() {
    TestRig rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    QVERIFY(p.session->startupSucceeded());
    QCOMPARE(rig.dialogs.texts(), (QStringList{kStopkyNotice, firstRunNotice()}));
    QCOMPARE(QFileInfo(rig.dataFile("Historie.txt")).size(), 0);
    QCOMPARE(QFileInfo(rig.dataFile("Stopky.txt")).size(), 0);
    QCOMPARE(rig.readData("Tempik.dat"),
             (QStringList{rig.dataFile("Skiny/Hodiny.bmp"), rig.dataFile("Alarm.mid"),
                          "000 : 00 : 00 : 00", "True"}));
    QVERIFY(w.isVisible());
    QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 5);
    QVERIFY(!p.session->presence().closeAllowed());
    QVERIFY(!control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    QVERIFY(!QFileInfo::exists(rig.userDataHome())); // a writable copy keeps it all beside it
    QCOMPARE(skinChooserFolder(w, rig.dialogs), rig.dataFolder() + QStringLiteral("Skiny"));
    // This run was the first: the next start is not.
    p.session->systemCloseRequest();
    QCOMPARE(rig.readData("Tempik.dat").value(3), QStringLiteral("False"));
}

void TestStartup::secondStartIsSilentAndHidden() {
    TestRig rig;
    {
        Program first = rig.start();
        first.session->systemCloseRequest(); // exit save
    }
    QCOMPARE(rig.readData("Tempik.dat").value(3), QStringLiteral("False"));
    rig.dialogs.clear();
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    QVERIFY(rig.dialogs.shown.isEmpty());
    QVERIFY(!w.isVisible());
    QVERIFY(control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    QVERIFY(p.session->presence().closeAllowed());
    QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
    // The icon goes up before its pictures are read, and has them before anything draws it.
    const auto premultiplied = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(premultiplied(control<TTrayIkona>(&w, "TrayIkona1")->Icon().pixmap(16).toImage()),
             premultiplied(QImage(QStringLiteral(":/icons/16/tempik.png"))));
    QVERIFY(!w.windowIcon().isNull());
}

void TestStartup::onlyTrueExactlyIsAFirstRun_data() {
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("firstRun");
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("TRUE") << QByteArray("TRUE") << false;
    QTest::newRow("False") << QByteArray("False") << false;
}

void TestStartup::onlyTrueExactlyIsAFirstRun() {
    QFETCH(QByteArray, flag);
    QFETCH(bool, firstRun);
    TestRig rig;
    rig.writeData("Stopky.txt", "");
    rig.writeSettings("000 : 00 : 00 : 00", flag);
    Program p = rig.start();
    QCOMPARE(p.frmHlavni->isVisible(), firstRun);
    QCOMPARE(rig.dialogs.texts().contains(firstRunNotice()), firstRun);
    p.session->systemCloseRequest(); // the exit save keeps the flag, but for a first run
    QCOMPARE(rig.readData("Tempik.dat").value(3),
             firstRun ? QStringLiteral("False") : QString(flag));
}

void TestStartup::missingSkinAndMelodyAreNamed() {
    TestRig rig;
    rig.writeData("Stopky.txt", "");
    rig.writeData("Tempik.dat", "/moved/Data/Skiny/Hodiny.bmp\r\n/moved/Data/Alarm.mid\r\n"
                                "000 : 00 : 00 : 00\r\nFalse\r\n");
    Program p = rig.start();
    QCOMPARE(rig.dialogs.texts(),
             (QStringList{"Nelze najít soubor /moved/Data/Skiny/Hodiny.bmp. Proto nedojde k jeho "
                          "načtení do analogových hodin. Změňte tedy Skin u analogových hodin.",
                          "Nelze najít soubor /moved/Data/Alarm.mid. Změňte tedy melodii pro "
                          "alarm (v záložce alarm)."}));
    QVERIFY(control<TTrayIkona>(p.frmHlavni.get(), "TrayIkona1")->IconVisible());
}

void TestStartup::shortOrDamagedSettingsFile() {
    TestRig rig;
    rig.writeData("Stopky.txt", "");
    // Two lines only, the total missing, and no history to take it from: the defaults fill
    // in, with a notice that the total starts from zero.
    rig.writeData("Tempik.dat", rig.dataFile("Skiny/Hodiny.bmp").toUtf8() + "\r\n" +
                                    rig.dataFile("Alarm.mid").toUtf8());
    {
        Program p = rig.start();
        QCOMPARE(p.session->runMeter().totalText(), QStringLiteral("000 : 00 : 00 : 00"));
        QVERIFY(!rig.dialogs.texts().contains(kStopkyNotice));
        QCOMPARE(rig.dialogs.texts().value(1),
                 QStringLiteral("V souboru %1 chybí 3. řádek s celkovou dobou běhu. Celková "
                                "doba se proto bude počítat od nuly.")
                     .arg(rig.dataFile("Tempik.dat")));
        p.session->systemCloseRequest(); // the defaults made it a first run
        QCOMPARE(rig.readData("Tempik.dat").value(3), QStringLiteral("False"));
    }
    rig.writeData("Historie.txt", {}); // still no history to take the total from
    // A total that is no duration text: a notice naming file and text; counting from zero.
    rig.dialogs.clear();
    rig.writeSettings("12 dni", "False");
    Program p = rig.start();
    QCOMPARE(rig.dialogs.texts(),
             QStringList{QStringLiteral("Soubor %1 má na 3. řádku místo celkové doby běhu text "
                                        "„12 dni“. Celková doba se proto bude počítat od nuly.")
                             .arg(rig.dataFile("Tempik.dat"))});
    rig.ticks.advance(61000);
    fire(p.session.get(), "TimerHodiny");
    QCOMPARE(p.session->runMeter().totalText(), QStringLiteral("000 : 00 : 01 : 01"));
    p.session->systemCloseRequest(); // one run at a time in a data folder
    // Totals of 1000 days and more are read by their separators.
    rig.writeSettings("1234 : 05 : 06 : 07", "False");
    Program big = rig.start();
    QCOMPARE(big.session->runMeter().savedTotal(), (Duration{1234, 5, 6, 7}));
}

void TestStartup::historyAndSavedTimesLoadInFileOrder() {
    TestRig rig;
    rig.writeData("Historie.txt", "b\r\na\r\n");
    // A file made on Windows, the last line without a line end.
    rig.writeData("Stopky.txt", "2005.09.18  |||||  00:01:23,4  |||||  \x9a"
                                "a\x9a"
                                "ek\r\n\r\nlast");
    rig.writeSettings("000 : 00 : 00 : 00", "False");
    Program p = rig.start();
    const QStringList history = shownTexts(control<QListView>(p.frmHlavni.get(), "LBoxHistorie"));
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(0), QStringLiteral("b ||| spánek neznámý")); // no run's facts kept
    QListWidget* times = control<QListWidget>(p.frmHlavni.get(), "lbxStopky");
    QCOMPARE(times->count(), 3);
    QCOMPARE(times->item(0)->text(), QStringLiteral("2005.09.18  |||||  00:01:23,4  |||||  šašek"));
    QCOMPARE(times->item(1)->text(), QString());
    QCOMPARE(times->item(2)->text(), QStringLiteral("last"));
}

// A start hidden in the tray puts up its icon and builds no tabs. A run that ends unseen
// keeps its history all the same; the first showing builds the tabs with what start-up read
// and what the clock did meanwhile.
void TestStartup::hiddenStartBuildsTheTabsAtTheFirstShowing() {
    TestRig rig;
    rig.writeInstalled();
    rig.writeData("Historie.txt", "older run\r\n");
    rig.writeData("Stopky.txt", "saved time\r\n");
    {
        Program unseen = createProgram(rig.services());
        QVERIFY(control<TTrayIkona>(unseen.frmHlavni.get(), "TrayIkona1")->IconVisible());
        QVERIFY(!unseen.frmHlavni->findChild<QCalendarWidget*>());
        unseen.session->systemCloseRequest();
        QVERIFY(!unseen.frmHlavni->findChild<QCalendarWidget*>());
    }
    const QStringList history = rig.readData("Historie.txt");
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(1), QStringLiteral("older run"));

    const QDateTime start(QDate(2026, 3, 4), QTime(23, 59, 58));
    rig.clock.value = start;
    Program p = createProgram(rig.services());
    TfrmHlavni& w = *p.frmHlavni;
    QVERIFY(!w.findChild<QCalendarWidget*>());
    rig.ticks.advance(3000);
    rig.clock.advance(3000); // past midnight, unseen
    fire(p.session.get(), "TimerHodiny");
    rig.trayShell->press(Qt::LeftButton);
    QVERIFY(w.isVisible());
    QCOMPARE(shownTexts(control<QListView>(&w, "LBoxHistorie")),
             (QStringList{history.at(0) + " ||| spánek 000 : 00 : 00 : 00 ||| ukončen se systémem",
                          "older run ||| spánek neznámý"}));
    QCOMPARE(itemTexts(control<QListWidget>(&w, "lbxStopky")), QStringList{"saved time"});
    QCOMPARE(control<QLabel>(&w, "lblMelodie")->text(), rig.dataFile("Alarm.mid"));
    QCOMPARE(control<QLabel>(&w, "lblTime")->text(), longTimeText(QTime(0, 0, 1), rig.locale));
    QCOMPARE(control<QCalendarWidget>(&w, "MonthCalendar")->selectedDate(), QDate(2026, 3, 5));
    // The pickers offer the start's present, as they do when built at once.
    QCOMPARE(control<QDateEdit>(&w, "DateTimePicker3")->date(), start.date());
    QCOMPARE(control<QTimeEdit>(&w, "DateTimePicker4")->time(), start.time());
    QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
}

void TestStartup::unwritableCopyKeepsFilesInTheUserFolder_data() {
    QTest::addColumn<bool>("shipped"); // Data/ is there, read-only; else it is missing
    QTest::newRow("read-only Data/") << true;
    QTest::newRow("no Data/") << false;
}

void TestStartup::unwritableCopyKeepsFilesInTheUserFolder() {
    QFETCH(bool, shipped);
    TestRig rig;
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    if (!shipped)
        QDir(rig.dataFolder()).removeRecursively();
    else if (geteuid() == 0)
        QSKIP("root writes into read-only folders; the package's whole-program test covers it");
    else
        QVERIFY(QFile::setPermissions(rig.dataFolder(), readOnly));
    const auto restore =
        qScopeGuard([&] { QFile::setPermissions(rig.dataFolder(), readOnly | QFile::WriteOwner); });
    const QString user = rig.userDataHome() + QStringLiteral("/tempik/");
    const auto userLines = [&](const QString& name) {
        return QString::fromUtf8(readFile(user + name)).split(QStringLiteral("\r\n"));
    };

    {
        Program p = rig.start();
        QVERIFY(p.session->startupSucceeded());
        // The defaults still name the shipped face and melody.
        QCOMPARE(userLines(QStringLiteral("Tempik.dat")).mid(0, 4),
                 (QStringList{rig.dataFile("Skiny/Hodiny.bmp"), rig.dataFile("Alarm.mid"),
                              "000 : 00 : 00 : 00", "True"}));
        QStringList notices{kStopkyNotice, firstRunNotice()};
        if (!shipped)
            notices << QStringLiteral("Nelze najít soubor ") + rig.dataFile("Skiny/Hodiny.bmp") +
                           QStringLiteral(". Proto nedojde k jeho načtení do analogových hodin. "
                                          "Změňte tedy Skin u analogových hodin.")
                    << QStringLiteral("Nelze najít soubor ") + rig.dataFile("Alarm.mid") +
                           QStringLiteral(". Změňte tedy melodii pro alarm (v záložce alarm).");
        QCOMPARE(rig.dialogs.texts(), notices);
        QCOMPARE(skinChooserFolder(*p.frmHlavni, rig.dialogs),
                 rig.dataFolder() + QStringLiteral("Skiny"));
        p.session->systemCloseRequest(); // exit save
    }
    QCOMPARE(userLines(QStringLiteral("Historie.txt")).size(), 2); // one line and its CR LF
    QCOMPARE(userLines(QStringLiteral("Tempik.dat")).value(3), QStringLiteral("False"));
    QVERIFY(QFileInfo::exists(user + QStringLiteral("Stopky.txt")));
    if (shipped)
        QCOMPARE(QDir(rig.dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Alarm.mid"), QStringLiteral("Help.html")}));
    else
        QVERIFY(!QFileInfo::exists(rig.dataFolder()));
}

void TestStartup::unusableDataFolderEndsWithoutWriting() {
    // Neither Data/ beside the program nor the user's folder: a file stands in its way.
    TestRig rig(false);
    QDir(rig.dataFolder()).removeRecursively();
    QFile blocker(rig.userDataHome());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Program p = rig.start();
    QVERIFY(!p.session->startupSucceeded());
    QCOMPARE(rig.dialogs.shown.size(), 1);
    QCOMPARE(rig.dialogs.shown.first().kind, QStringLiteral("error"));
    QVERIFY(rig.dialogs.shown.first().text.contains(rig.userDataHome() + "/tempik/"));
    QVERIFY(!QFileInfo::exists(rig.dataFolder()));
    QCOMPARE(QFileInfo(rig.userDataHome()).size(), 0);

    // A settings file that cannot be read is not replaced by defaults later.
    TestRig locked;
    QDir(locked.dataFolder()).mkdir(QStringLiteral("Tempik.dat"));
    locked.writeData("Stopky.txt", "");
    Program q = locked.start();
    QVERIFY(!q.session->startupSucceeded());
    QVERIFY(locked.dialogs.texts(QStringLiteral("error"))
                .value(0)
                .contains(QStringLiteral("Tempik.dat")));
}

// An installed program never keeps its user's files beside it, whoever runs it (root too):
// the files an earlier version left there go on in the user's folder, told once, and stay
// as they were where they were.
void TestStartup::installedProgramCarriesTheFilesLeftBesideItOnce() {
    TestRig rig;
    const QString line = QStringLiteral("17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| "
                                        "012 : 03 : 00 : 00 ||| 000 : 08 : 00 : 00");
    rig.writeInstalled("012 : 03 : 00 : 00");
    rig.writeData("Historie.txt", line.toUtf8() + "\r\n");
    rig.writeData("Stopky.txt", "2005.09.18  |||||  00:01:23,4  |||||  šašek\r\n");
    rig.writeData("Instalace.txt", "");
    const QStringList besideBefore{readFile(rig.dataFile("Tempik.dat")),
                                   readFile(rig.dataFile("Historie.txt")),
                                   readFile(rig.dataFile("Stopky.txt"))};
    const QString user = rig.userDataHome() + QStringLiteral("/tempik/");
    {
        Program p = rig.start();
        TfrmHlavni& w = *p.frmHlavni;
        QVERIFY(p.session->startupSucceeded());
        QCOMPARE(rig.dialogs.texts(),
                 QStringList{QStringLiteral("Složka %1 patří nainstalovanému programu a data "
                                            "uživatelů se v ní už neukládají. Soubory "
                                            "Stopky.txt, Historie.txt, Tempik.dat proto byly "
                                            "zkopírovány do složky %2 a program od nynějška "
                                            "ukládá svá data tam. Původní soubory zůstaly beze "
                                            "změny.")
                                 .arg(rig.dataFolder(), user)});
        QVERIFY(!w.isVisible()); // no first run
        QCOMPARE(p.session->runMeter().totalText(), QStringLiteral("012 : 03 : 00 : 00"));
        QCOMPARE(shownTexts(control<QListView>(&w, "LBoxHistorie")).value(0),
                 line + " ||| spánek neznámý");
        QCOMPARE(control<QListWidget>(&w, "lbxStopky")->count(), 1);
        rig.ticks.advance(5000);
        rig.clock.advance(5000);
        fire(p.session.get(), "TimerHodiny");
        p.session->systemCloseRequest();
    }
    QCOMPARE(
        (QStringList{readFile(rig.dataFile("Tempik.dat")), readFile(rig.dataFile("Historie.txt")),
                     readFile(rig.dataFile("Stopky.txt"))}),
        besideBefore);
    QCOMPARE(QDir(rig.dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), 6);
    QVERIFY(readFile(user + "Tempik.dat").contains("\r\n012 : 03 : 00 : 05\r\n"));
    QVERIFY(readFile(user + "Historie.txt").endsWith("\r\n" + line.toUtf8() + "\r\n"));

    // The next start goes on in the user's folder, silently, and copies nothing again.
    rig.writeData("Historie.txt", "");
    rig.dialogs.shown.clear();
    Program again = rig.start();
    QVERIFY(rig.dialogs.texts().isEmpty());
    QCOMPARE(again.session->runMeter().totalText(), QStringLiteral("012 : 03 : 00 : 05"));
    QCOMPARE(shownTexts(control<QListView>(again.frmHlavni.get(), "LBoxHistorie")).size(), 2);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
