// Start-up on a temporary data folder holding only the shipped files.

#include "TrayIkona/TrayIkona.h"
#include "tests/support/TestRig.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QListWidget>
#include <QTabWidget>
#include <QtTest>

namespace {

// Each test fills a TestRig's data folder, starts the program on it and then compares the dialogs
// shown, the files left behind and the state of the main window. Files have to be written before
// rig.start(), because the start reads them, and the dialog list is cleared wherever a second
// start is judged on its own. Starting twice on one rig plays a restart, so the earlier program is
// closed or destroyed first. The two notices below are kept apart from the tests because several
// of them look for the same text.
const QString kStopkyNotice =
    QStringLiteral("Soubor Stopky.txt nelze najít, proto bude vytvořen nový.");

QString firstRunNotice() {
    return QStringLiteral(
        "Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro přidání do "
        "registru. Díky tomu vám pak bude program měřit celkovou dobu spuštění počítače. "
        "Automatické spouštění aplikace lze kdykoliv zrušit tlačítkem Odebrat z registru.");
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
    void unusableDataFolderEndsWithoutWriting();
};

void TestStartup::firstStartCreatesFilesAndOpensSettings() {
    TestRig rig;
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    QVERIFY(w.startupSucceeded());
    // The whole list is compared, so the order counts and a further dialog would fail: first the
    // notice about Stopky.txt, then the first-run advice.
    QCOMPARE(rig.dialogs.texts(), (QStringList{kStopkyNotice, firstRunNotice()}));
    QCOMPARE(QFileInfo(rig.dataFile("Historie.txt")).size(), 0);
    QCOMPARE(QFileInfo(rig.dataFile("Stopky.txt")).size(), 0);
    // The settings file has four lines in a fixed order: skin, melody, total run time, first-run
    // flag. The other tests that write or read Tempik.dat rely on these positions.
    QCOMPARE(rig.readData("Tempik.dat"),
             (QStringList{rig.dataFile("Skiny/Hodiny.bmp"), rig.dataFile("Alarm.mid"),
                          "000 : 00 : 00 : 00", "True"}));
    QVERIFY(w.isVisible());
    // Tab indexes count from zero, so 5 is the sixth page. A later start stays on page 0.
    QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 5);
    QVERIFY(!w.CloseAllowed);
    QVERIFY(!control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    // In memory the flag has already turned to False, while the file compared above still says
    // True. The file catches up at the exit save, which secondStartIsSilentAndHidden checks.
    QCOMPARE(w.FirstRunFlag, QStringLiteral("False"));
    QCOMPARE(w.DataFolder, rig.dataFolder());
}

void TestStartup::secondStartIsSilentAndHidden() {
    TestRig rig;
    {
        // The inner block destroys the first program before the second one starts on the same
        // folder.
        Program first = rig.start();
        first.frmHlavni->systemCloseRequest(); // exit save
    }
    // Index 3 is the flag line. value() gives an empty string for a file that is too short, so the
    // comparison fails instead of reading past the end of the list.
    QCOMPARE(rig.readData("Tempik.dat").value(3), QStringLiteral("False"));
    // The first start showed its own notices. Without this the check for a silent second start
    // would count them.
    rig.dialogs.clear();
    Program p = rig.start();
    TfrmHlavni& w = *p.frmHlavni;
    QVERIFY(rig.dialogs.shown.isEmpty());
    QVERIFY(!w.isVisible());
    QVERIFY(control<TTrayIkona>(&w, "TrayIkona1")->IconVisible());
    QVERIFY(w.CloseAllowed);
    QCOMPARE(control<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
}

// The flag is matched by its exact letters: "true" and "TRUE" differ from "True" only in case and
// still count as a later start.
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
    // Only a true first run rewrites the flag. Other text is kept as it was read, so "TRUE" stays
    // "TRUE" while "True" becomes "False".
    QCOMPARE(p.frmHlavni->FirstRunFlag, firstRun ? QStringLiteral("False") : QString(flag));
}

void TestStartup::missingSkinAndMelodyAreNamed() {
    TestRig rig;
    rig.writeData("Stopky.txt", "");
    // Both paths point outside the rig's folder, as they would after the data folder had been
    // moved. The flag is False, so the first-run advice does not join the expected dialogs.
    rig.writeData("Tempik.dat", "/moved/Data/Skiny/Hodiny.bmp\r\n/moved/Data/Alarm.mid\r\n"
                                "000 : 00 : 00 : 00\r\nFalse\r\n");
    Program p = rig.start();
    QCOMPARE(rig.dialogs.texts(),
             (QStringList{"Nelze najít soubor /moved/Data/Skiny/Hodiny.bmp. Proto nedojde k jeho "
                          "načtení do analogových hodin. Změňte tedy Skin u analogových hodin.",
                          "Nelze najít soubor /moved/Data/Alarm.mid. Změňte tedy melodii pro "
                          "alarm (v záložce alarm)."}));
    // Missing files are reported but do not stop the start: the program still goes to the tray.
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
        QCOMPARE(p.frmHlavni->runMeter().totalText(), QStringLiteral("000 : 00 : 00 : 00"));
        QCOMPARE(p.frmHlavni->FirstRunFlag, QStringLiteral("False"));
        QVERIFY(!rig.dialogs.texts().contains(kStopkyNotice));
        // Index 1 is the second dialog. The one before it is only checked for not being the
        // Stopky.txt notice.
        QCOMPARE(rig.dialogs.texts().value(1),
                 QStringLiteral("V souboru %1 chybí 3. řádek s celkovou dobou běhu. Celková "
                                "doba se proto bude počítat od nuly.")
                     .arg(rig.dataFile("Tempik.dat")));
    }
    // A total that is no duration text: a notice naming file and text; counting from zero.
    rig.dialogs.clear();
    rig.writeSettings("12 dni", "False");
    Program p = rig.start();
    // Stopky.txt is still there from the first part and the flag is False, so the notice about the
    // total is the only dialog expected.
    QCOMPARE(rig.dialogs.texts(),
             QStringList{QStringLiteral("Soubor %1 má na 3. řádku místo celkové doby běhu text "
                                        "„12 dni“. Celková doba se proto bude počítat od nuly.")
                             .arg(rig.dataFile("Tempik.dat"))});
    // 61000 ms are 61 s, that is 1 minute and 1 second. Counted from zero this gives "000 : 00 :
    // 01 : 01" in the order days, hours, minutes, seconds. The timer's handler is called by hand,
    // so the test need not wait for real time to pass.
    rig.ticks.advance(61000);
    p.frmHlavni->TimerHodinyTimer();
    QCOMPARE(p.frmHlavni->runMeter().totalText(), QStringLiteral("000 : 00 : 01 : 01"));
    p.frmHlavni->systemCloseRequest(); // one run at a time in a data folder
    // Totals of 1000 days and more are read by their separators.
    rig.writeSettings("1234 : 05 : 06 : 07", "False");
    Program big = rig.start();
    QCOMPARE(big.frmHlavni->runMeter().savedTotal(), (Duration{1234, 5, 6, 7}));
}

void TestStartup::historyAndSavedTimesLoadInFileOrder() {
    TestRig rig;
    // "b" stands before "a" so that a list that sorted its entries would fail.
    rig.writeData("Historie.txt", "b\r\na\r\n");
    // A file made on Windows, the last line without a line end.
    rig.writeData("Stopky.txt", "2005.09.18  |||||  00:01:23,4  |||||  \x9a"
                                "a\x9a"
                                "ek\r\n\r\nlast");
    rig.writeSettings("000 : 00 : 00 : 00", "False");
    Program p = rig.start();
    QListWidget* history = control<QListWidget>(p.frmHlavni.get(), "LBoxHistorie");
    // The line end after "a" closes the last entry and does not add an empty third one.
    QCOMPARE(history->count(), 2);
    QCOMPARE(history->item(0)->text(), QStringLiteral("b"));
    QListWidget* times = control<QListWidget>(p.frmHlavni.get(), "lbxStopky");
    QCOMPARE(times->count(), 3);
    // The byte 0x9a is "š" in Windows-1250, so this also checks the decoding. The literal above is
    // split after each \x9a because "a" and "e" are hex digits and would otherwise be read as part
    // of the escape.
    QCOMPARE(times->item(0)->text(), QStringLiteral("2005.09.18  |||||  00:01:23,4  |||||  šašek"));
    // The empty line in the middle of the file is kept as an entry of its own, so the positions in
    // the list match the lines in the file.
    QCOMPARE(times->item(1)->text(), QString());
    QCOMPARE(times->item(2)->text(), QStringLiteral("last"));
}

void TestStartup::unusableDataFolderEndsWithoutWriting() {
    TestRig rig(false);
    // The folder is removed after the rig is built and before the start, so the program finds no
    // place for its data.
    QDir(rig.dataFolder()).removeRecursively();
    Program p = rig.start();
    QVERIFY(!p.frmHlavni->startupSucceeded());
    QCOMPARE(rig.dialogs.shown.size(), 1);
    QCOMPARE(rig.dialogs.shown.first().kind, QStringLiteral("error"));
    QVERIFY(rig.dialogs.shown.first().text.contains(rig.dataFolder()));
    // The failed start must not create the folder again.
    QVERIFY(!QFileInfo::exists(rig.dataFolder()));

    // A settings file that cannot be read is not replaced by defaults later.
    TestRig locked;
    // A directory with the file's name exists but cannot be read as a file. Unlike taking away
    // read permission, this also works when the tests run as root.
    QDir(locked.dataFolder()).mkdir(QStringLiteral("Tempik.dat"));
    locked.writeData("Stopky.txt", "");
    Program q = locked.start();
    QVERIFY(!q.frmHlavni->startupSucceeded());
    QVERIFY(locked.dialogs.texts(QStringLiteral("error"))
                .value(0)
                .contains(QStringLiteral("Tempik.dat")));
}

// The tests create real windows, so they need the QApplication that this macro sets up. The moc
// file is included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
