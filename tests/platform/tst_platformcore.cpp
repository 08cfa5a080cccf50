// The platform layer's pieces without windows: text files, locale texts, the tick
// arithmetic, the error box's full stop, file dialog filters, the picture loader.

#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/LocaleTexts.h"
#include "platform/PictureLoader.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestRig.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestPlatformCore : public QObject {
    Q_OBJECT
private slots:
    void decodesUtf8OrWindows1250_data();
    void decodesUtf8OrWindows1250();
    void splitsLinesAtEveryLineEnd_data();
    void splitsLinesAtEveryLineEnd();
    void writesUtf8WithCrLfAndReadsItBack();
    void failedWriteKeepsTheOldFileWhole();
    void readingAMissingFileNamesIt();
    void elapsedTicksSurviveTheWrap_data();
    void elapsedTicksSurviveTheWrap();
    void czechLocaleTexts_data();
    void czechLocaleTexts();
    void errorBoxAppendsFullStop_data();
    void errorBoxAppendsFullStop();
    void fileFiltersBecomeQtNameFilters();
    void handlerGuardShowsTheErrorAndGoesOn();
    void loadsPicturesByExtension_data();
    void loadsPicturesByExtension();
    void damagedPicturesGiveAnError();
};

void TestPlatformCore::decodesUtf8OrWindows1250_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("abc") << QStringLiteral("abc");
    QTest::newRow("utf-8")
        << QByteArray("P\xc5\x99\xc3\xadli\xc5\xa1 \xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd")
        << QStringLiteral("Příliš žluťoučký");
    QTest::newRow("utf-8 with BOM") << QByteArray("\xef\xbb\xbf\xc4\x8c") << QStringLiteral("Č");
    QTest::newRow("windows-1250") << QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd")
                                  << QStringLiteral("Příliš žluťoučký");
    QTest::newRow("windows-1250 upper")
        << QByteArray("\xc8\xcc\xd8\x8a\x8e\xd9") << QStringLiteral("ČĚŘŠŽŮ");
    QTest::newRow("euro and quotes") << QByteArray("\x80 \x84x\x93") << QStringLiteral("€ „x“");
}

void TestPlatformCore::decodesUtf8OrWindows1250() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decode(bytes), text);
}

void TestPlatformCore::splitsLinesAtEveryLineEnd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QString() << QStringList();
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone lf") << QStringLiteral("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone cr") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("last line without end") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines count")
        << QStringLiteral("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("cr cr lf") << QStringLiteral("a\r\r\n") << QStringList{"a", ""};
}

void TestPlatformCore::splitsLinesAtEveryLineEnd() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

void TestPlatformCore::writesUtf8WithCrLfAndReadsItBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.txt"));
    const QStringList lines{QStringLiteral("Čas"), QString(), QStringLiteral("poznámka")};
    TextFile::writeLines(path, lines);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\xc4\x8c"
                                        "as\r\n\r\npozn\xc3\xa1mka\r\n"));
    QCOMPARE(TextFile::readLines(path), lines);

    TextFile::writeLines(path, {});
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestPlatformCore::failedWriteKeepsTheOldFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.txt"));
    TextFile::writeLines(path, {QStringLiteral("old")});
    // A folder the temporary file cannot be made in (this also fails for root).
    const QString missing = dir.filePath(QStringLiteral("gone/x.txt"));
    try {
        TextFile::writeLines(missing, {QStringLiteral("new")});
        QFAIL("no error");
    } catch (const TempikError& e) {
        QVERIFY2(e.text().startsWith(QStringLiteral("Cannot create file \"") + missing + "\". "),
                 qPrintable(e.text()));
    }
    QCOMPARE(TextFile::readLines(path), QStringList{QStringLiteral("old")});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("x.txt")});
}

void TestPlatformCore::readingAMissingFileNamesIt() {
    try {
        TextFile::readLines(QStringLiteral("/nonexistent/Historie.txt"));
        QFAIL("no error");
    } catch (const TempikError& e) {
        QVERIFY(e.text().contains(QStringLiteral("/nonexistent/Historie.txt")));
    }
}

void TestPlatformCore::elapsedTicksSurviveTheWrap_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("step");
    QTest::newRow("plain") << quint32(1000) << quint32(5000);
    QTest::newRow("across the wrap") << quint32(0xFFFFF000u) << quint32(0x2000);
    QTest::newRow("to the last value") << quint32(0) << quint32(0xFFFFFFFFu);
}

void TestPlatformCore::elapsedTicksSurviveTheWrap() {
    QFETCH(quint32, start);
    QFETCH(quint32, step);
    FakeTicks ticks;
    ticks.value = start;
    const quint32 begin = ticks.tickCount();
    ticks.advance(step);
    QCOMPARE(quint32(ticks.tickCount() - begin), step);
    BootTimeTickSource real;
    const quint32 a = real.tickCount();
    QVERIFY(quint32(real.tickCount() - a) < 1000);
}

void TestPlatformCore::czechLocaleTexts_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("timeText");
    QTest::newRow("morning") << QTime(9, 5, 3) << QDate(2005, 9, 18) << "9:05:03";
    QTest::newRow("evening") << QTime(17, 45, 10) << QDate(2026, 1, 2) << "17:45:10";
}

void TestPlatformCore::czechLocaleTexts() {
    QFETCH(QTime, time);
    QFETCH(QDate, date);
    QFETCH(QString, timeText);
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QCOMPARE(longTimeText(time, czech), timeText);
    // The short date keeps the locale's order and separators, with a four-digit year.
    const QString shortDate = shortDateText(date, czech);
    QVERIFY2(shortDate.contains(QString::number(date.year())), qPrintable(shortDate));
    QCOMPARE(QDate::fromString(shortDate, shortDateFormat(czech)), date);
    QVERIFY(!longTimeFormat(QLocale::c()).contains(QLatin1Char('t')));
}

void TestPlatformCore::errorBoxAppendsFullStop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Failed to create key /etc/xdg/autostart"
                            << "Failed to create key /etc/xdg/autostart.";
    QTest::newRow("full stop") << "Hotovo."
                               << "Hotovo.";
    QTest::newRow("exclamation sorts before") << "Pozor!"
                                              << "Pozor!";
    QTest::newRow("bracket sorts before") << "(x)"
                                          << "(x)";
    QTest::newRow("slash sorts after") << "a/"
                                       << "a/.";
    QTest::newRow("digit") << "chyba 5"
                           << "chyba 5.";
    QTest::newRow("Czech letter") << "soubor nelze zapsat – chyba č"
                                  << "soubor nelze zapsat – chyba č.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPlatformCore::errorBoxAppendsFullStop() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(text), shown);
}

void TestPlatformCore::fileFiltersBecomeQtNameFilters() {
    QCOMPARE(qtNameFilters(QStringLiteral("Bitmaps (*.bmp)|*.bmp")),
             QStringList{QStringLiteral("Bitmaps (*.bmp)")});
    // Brackets that are not the patterns stay part of the description.
    QCOMPARE(qtNameFilters(QStringLiteral("Obrázky (staré)|*.bmp")),
             QStringList{QStringLiteral("Obrázky (staré) (*.bmp)")});
    QCOMPARE(qtNameFilters(QStringLiteral("Soubory pro alarm|*.mp3; *.mid; *.wav|MP3|*.mp3")),
             (QStringList{QStringLiteral("Soubory pro alarm (*.mp3 *.mid *.wav)"),
                          QStringLiteral("MP3 (*.mp3)")}));
}

void TestPlatformCore::handlerGuardShowsTheErrorAndGoesOn() {
    FakeDialogs dialogs;
    bool after = false;
    runGuarded(dialogs,
               [] { throw TempikError(QStringLiteral("'x' is not a valid integer value")); });
    runGuarded(dialogs, [&] { after = true; });
    QVERIFY(after);
    QCOMPARE(dialogs.texts(QStringLiteral("error")),
             QStringList{QStringLiteral("'x' is not a valid integer value.")});
}

void TestPlatformCore::loadsPicturesByExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bmp, 8 bits") << sourceDir() + "/Data/Skiny/Hodiny.bmp" << QSize(160, 160);
    QTest::newRow("bmp, 24 bits") << sourceDir() + "/resources/P3.bmp" << QSize(21, 21);
    QTest::newRow("png") << sourceDir() + "/resources/P4.png" << QSize(17, 16);
    QTest::newRow("jpeg by libjpeg") << sourceDir() + "/resources/P2.jpg" << QSize(60, 22);
}

void TestPlatformCore::loadsPicturesByExtension() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(loadPicture(path).size(), size);
}

void TestPlatformCore::damagedPicturesGiveAnError() {
    QTemporaryDir dir;
    for (const char* name : {"bad.jpg", "bad.bmp", "text.png", "face.gif"}) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a picture");
        file.close();
        QVERIFY_THROWS_EXCEPTION(TempikError, loadPicture(path));
        QVERIFY(tryLoadPicture(path).isNull());
    }
    // A truncated JPEG: libjpeg's error must come back as ours, not end the program.
    QFile jpeg(sourceDir() + "/resources/P2.jpg");
    QVERIFY(jpeg.open(QIODevice::ReadOnly));
    QVERIFY_THROWS_EXCEPTION(TempikError, decodeJpeg(jpeg.read(20)));
}

QTEST_MAIN(TestPlatformCore)
#include "tst_platformcore.moc"
