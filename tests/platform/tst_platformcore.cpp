// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform layer's pieces without windows: text files, locale texts, the tick
// arithmetic and the clock's sets, the error box's full stop, file dialog filters, the
// picture loader.

#include "platform/ClockJumps.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/InPlaceFile.h"
#include "platform/LocaleTexts.h"
#include "platform/MessageTexts.h"
#include "platform/PictureLoader.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"
#include "platform/TickSource.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestRig.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <ctime>
#include <unistd.h>

// Tests text decoding and encoding, file errors and in-place rewriting, message texts, the
// boot-time tick, clock jumps, dialogs and picture loading, each through direct calls. Qt Test
// runs a slot once for each row of the slot with the same name plus _data, and QFETCH picks up
// that row's columns. The class has no fields, so no slot hands anything to the next. Slots that
// write files do so in a temporary folder of their own; the picture tests read from the source
// tree. Errors are expected as TempikError, mostly with the exact Czech wording compared.
class TestPlatformCore : public QObject {
    Q_OBJECT
private slots:
    void decodesEachLineOnItsOwn_data();
    void decodesEachLineOnItsOwn();
    void rewritingKeepsEveryLinesText();
    void writtenLinesReadBackTheSame_data();
    void writtenLinesReadBackTheSame();
    void splitsLinesAtEveryLineEnd_data();
    void splitsLinesAtEveryLineEnd();
    void writesUtf8WithCrLfAndReadsItBack();
    void failedWriteKeepsTheOldFileWhole();
    void inPlaceRewriteKeepsTheFileAndItsSize();
    void fileErrorsGiveCzechReasons_data();
    void fileErrorsGiveCzechReasons();
    void errnoReasonsAreCzech_data();
    void errnoReasonsAreCzech();
    void messagesQuoteAShortVisibleValue_data();
    void messagesQuoteAShortVisibleValue();
    void tickCountsBootTimeIn64Bits();
    void clockJumpsWatchTheKernelAndTellAWakeUp();
    void clockJumpsTellANewTimeZone();
    void czechLocaleTexts_data();
    void czechLocaleTexts();
    void errorBoxAppendsFullStop_data();
    void errorBoxAppendsFullStop();
    void fileFiltersBecomeQtNameFilters();
    void handlerGuardShowsTheErrorAndGoesOn();
    void systemCloseClosesEveryModalWindow();
    void loadsPicturesByExtension_data();
    void loadsPicturesByExtension();
    void damagedPicturesGiveAnError();
};

// The rows fix the order of guesses: a byte-order mark decides for the whole file, otherwise each
// line is tried as UTF-8 and falls back to Windows-1250. In the cut row the middle line ends in a
// lone C5, so even its valid C5 BD is read as two Windows-1250 characters, U+0139 and U+02DD,
// while its neighbours stay UTF-8.
void TestPlatformCore::decodesEachLineOnItsOwn_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("ascii") << QByteArray("abc") << QStringList{"abc"};
    QTest::newRow("utf-8")
        << QByteArray("P\xc5\x99\xc3\xadli\xc5\xa1 \xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd")
        << QStringList{"Příliš žluťoučký"};
    QTest::newRow("utf-8 with BOM")
        << QByteArray("\xef\xbb\xbf\xc4\x8c\r\nx") << QStringList{"Č", "x"};
    QTest::newRow("windows-1250") << QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd")
                                  << QStringList{"Příliš žluťoučký"};
    QTest::newRow("windows-1250 upper")
        << QByteArray("\xc8\xcc\xd8\x8a\x8e\xd9") << QStringList{"ČĚŘŠŽŮ"};
    QTest::newRow("euro and quotes") << QByteArray("\x80 \x84x\x93") << QStringList{"€ „x“"};
    // A file cut inside a Czech letter: only the cut line is read as Windows-1250.
    QTest::newRow("one line cut inside a letter")
        << QByteArray("\xc5\xbdlu\xc5\xa5ou\xc4\x8dk\xc3\xbd\r\n\xc5\xbdlu\xc5\r\n\xc4\x8c\r\n")
        << QStringList{"Žluťoučký", "\u0139\u02DDlu\u0139", "Č"};
    QTest::newRow("utf-8 and windows-1250 lines")
        << QByteArray("k\xf9\xf2\r\nk\xc5\xaf\xc5\x88\r\n") << QStringList{"kůň", "kůň"};
    // The explicit length is needed because UTF-16 text holds zero bytes, at which the
    // one-argument QByteArray constructor would stop. Here 0C 01 is Č in little-endian order, and
    // the line end 0D 00 0A 00 is found in characters, not in bytes.
    QTest::newRow("utf-16 LE with BOM")
        << QByteArray("\xff\xfe\x0c\x01\x61\x00\x0d\x00\x0a\x00\x78\x00", 12)
        << QStringList{"Ča", "x"};
    QTest::newRow("utf-16 BE with BOM")
        << QByteArray("\xfe\xff\x01\x0c\x00\x61\x00\x0a\x00\x78", 10) << QStringList{"Ča", "x"};
    // 1 << 20 is 1048576 characters before the line end. The second line holds the single byte 9A,
    // invalid as UTF-8, so the long line must neither be cut nor affect how the short one is read.
    QTest::newRow("a line of 1 MB")
        << QByteArray(1 << 20, 'x') + "\r\n\x9a" << QStringList{QString(1 << 20, QChar('x')), "š"};
}

void TestPlatformCore::decodesEachLineOnItsOwn() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::decodeLines(bytes), lines);
}

// Whatever decoding a line was read in, writing it back keeps its text: UTF-8 lines keep
// their bytes, Windows-1250 and UTF-16 lines read back as the same letters.
void TestPlatformCore::rewritingKeepsEveryLinesText() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Historie.txt"));
    // The first line is UTF-8, the second the same word in Windows-1250 followed by a space and
    // 81, a byte with no letter in that code page. It is expected to come through as U+0081 and
    // not be lost.
    const QByteArray mixed("\xc5\xbdlu\xc5\xa5ou\xc4\x8dk\xc3\xbd\r\n"
                           "\x8e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd \x81\r\n");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(mixed);
    file.close();
    const QStringList read = TextFile::readLines(path);
    QCOMPARE(read, (QStringList{"Žluťoučký", "Žluťoučký \u0081"}));
    TextFile::writeLines(path, read);
    QCOMPARE(TextFile::readLines(path), read);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first line is compared byte for byte, its 13 bytes of text and the CR LF. The
    // second was Windows-1250 and is written back as UTF-8, so its bytes differ although its text
    // is the same.
    QVERIFY(file.readAll().startsWith(mixed.left(mixed.indexOf('\n') + 1)));
}

// What a file's lines were read as is what the program writes and the next start reads:
// lines that begin with an invisible U+FEFF keep it (only the file's own byte-order mark is
// dropped), and UTF-16 that is no text (half of a surrogate pair) is read as U+FFFD.
void TestPlatformCore::writtenLinesReadBackTheSame_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Two marks in a row: the first belongs to the file and is dropped, the second is text. If the
    // encoder wrote that text with no mark in front, the next read would take the leading U+FEFF
    // for the file's mark and lose it.
    QTest::newRow("a first line that begins with U+FEFF")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n") << QStringList{QChar(0xFEFF) + QString("x")};
    // Found by fuzz_saved_times.
    QTest::newRow("utf-16: a later line that begins with U+FEFF twice")
        << QByteArray("\xff\xfe\x0d\x00\xff\xfe\xff\xfe\x00\x00", 10)
        << QStringList{"", QString(2, QChar(0xFEFF)) + QChar(0)};
    // Found by fuzz_settings_file.
    QTest::newRow("utf-16: half of a surrogate pair")
        << QByteArray("\xfe\xff\xde\x0d\x0d\x0d", 6) << QStringList{"\uFFFD\u0D0D"};
}

void TestPlatformCore::writtenLinesReadBackTheSame() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QStringList read = TextFile::decodeLines(bytes);
    QCOMPARE(read, lines);
    // The round trip compares lines, not bytes, because the encoded form need not match the input,
    // as with the UTF-16 rows. What has to hold is that a second decoding changes nothing more.
    QCOMPARE(TextFile::decodeLines(TextFile::encode(read)), read);
}

void TestPlatformCore::splitsLinesAtEveryLineEnd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Empty text gives no lines at all, not one empty line. In the same way a line end closes the
    // line before it and opens no new one, so "a\r\nb\r\n" has two lines, not three.
    QTest::newRow("empty file") << QString() << QStringList();
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone lf") << QStringLiteral("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone cr") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("last line without end") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines count")
        << QStringLiteral("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    // The first CR ends "a" by itself, and the CR LF after it is one line end that closes an empty
    // line. Counting CR and LF apart would give a third line.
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
    // The literal is split after 8c because a hex escape takes in every hex digit that follows it,
    // and the "a" of "as" is one.
    QCOMPARE(file.readAll(), QByteArray("\xc4\x8c"
                                        "as\r\n\r\npozn\xc3\xa1mka\r\n"));
    QCOMPARE(TextFile::readLines(path), lines);

    // An empty list must leave a file of zero bytes, not a lone CR LF, which would read back as
    // one empty line.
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
        QVERIFY2(e.text().startsWith(QStringLiteral("Soubor „") + missing + "“ nelze vytvořit. "),
                 qPrintable(e.text()));
    }
    QCOMPARE(TextFile::readLines(path), QStringList{QStringLiteral("old")});
    // The listing must show x.txt alone, so the failed write may not leave a file with a visible
    // name beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("x.txt")});
}

// The rewrite lands in the file itself, whose size never changes; a file replaced whole or
// removed is noticed.
void TestPlatformCore::inPlaceRewriteKeepsTheFileAndItsSize() {
    using State = InPlaceFile::State;
    QTemporaryDir dir;
    const QString path = dir.filePath("Beh.txt");
    TextFile::writeLines(path, {"aaaaaaaaaa", "bbbbbbbbbb"});
    InPlaceFile file(path);
    // Two lines of ten letters, each with its CR LF: 2 × 12 = 24 bytes. The second line therefore
    // starts at offset 12, and the rewrite below replaces exactly its 12 bytes.
    QCOMPARE(file.size(), 24);
    QVERIFY(file.state() == State::Ready);
    file.rewrite(12, "cccccccccc\r\n");
    // Right after a rewrite the state is only required not to be Replaced; Ready is demanded after
    // settle(). A caller that needs Ready has to call settle() first.
    QVERIFY(file.state() != State::Replaced);
    file.settle();
    QVERIFY(file.state() == State::Ready);
    QCOMPARE(TextFile::readLines(path), (QStringList{"aaaaaaaaaa", "cccccccccc"}));
    // Offset 20 plus 5 bytes reaches 25, one past the end of the 24-byte file. The rewrite must be
    // refused as a whole, since an accepted one would make the file grow.
    QVERIFY_THROWS_EXCEPTION(TempikError, file.rewrite(20, "12345"));
    QCOMPARE(QFileInfo(path).size(), 24);

    // writeLines() puts a new file under the old name, so the open InPlaceFile no longer holds the
    // one found at that path. Anything written through it would not reach the new file, which is
    // why the state has to tell.
    TextFile::writeLines(path, {"new"});
    QVERIFY(file.state() == State::Replaced);
    QVERIFY(QFile::remove(path));
    QVERIFY(file.state() == State::Replaced);
    try {
        // Opening needs an existing file and does not create one. The reason must also be the
        // Czech one, so the system's English "No such file" may not show in the text.
        InPlaceFile missing(path);
        QFAIL("a missing file was opened");
    } catch (const TempikError& e) {
        QVERIFY2(e.text().startsWith("Soubor „" + path + "“ nelze vytvořit. "),
                 qPrintable(e.text()));
        QVERIFY(!e.text().contains("No such"));
    }
}

void TestPlatformCore::fileErrorsGiveCzechReasons_data() {
    QTest::addColumn<QString>("what"); // read / write
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read a missing file") << "read"
                                         << "nowhere.txt"
                                         << "Soubor nebo složka neexistuje.";
    QTest::newRow("read a folder") << "read"
                                   << "folder"
                                   << "Na místě souboru je složka.";
    QTest::newRow("write over a folder") << "write"
                                         << "folder"
                                         << "Na místě souboru je složka.";
    QTest::newRow("write into a missing folder") << "write"
                                                 << "gone/x.txt"
                                                 << "Soubor nebo složka neexistuje.";
    QTest::newRow("write into a read-only folder") << "write"
                                                   << "locked/x.txt"
                                                   << "Přístup odepřen.";
}

void TestPlatformCore::fileErrorsGiveCzechReasons() {
    QFETCH(QString, what);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    // Owner may list and enter the folder but not create files in it, which gives the "access
    // denied" row. Root is not held back by these permissions, hence the skip below.
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::ExeOwner);
    if (name.startsWith(QLatin1String("locked")) && ::geteuid() == 0)
        QSKIP("root may write into any folder");
    const QString path = dir.filePath(name);
    try {
        if (what == QLatin1String("read"))
            TextFile::readLines(path);
        else
            TextFile::writeLines(path, {QStringLiteral("x")});
        QFAIL("no error");
    } catch (const TempikError& e) {
        const QString head =
            what == QLatin1String("read") ? QStringLiteral("otevřít") : QStringLiteral("vytvořit");
        // The whole text is compared, so the verb matters as well: a failed read says the file
        // cannot be opened, a failed write that it cannot be created, and the reason follows as a
        // sentence of its own.
        QCOMPARE(e.text(), QStringLiteral("Soubor „%1“ nelze %2. %3").arg(path, head, reason));
    }
    // Writing over a folder must not have replaced it. The listing below includes hidden files, so
    // a leftover temporary file with a dot name is caught too.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestPlatformCore::errnoReasonsAreCzech_data() {
    QTest::addColumn<int>("errnum");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << ENOSPC << "Na disku není dost místa.";
    QTest::newRow("read-only") << EROFS << "Souborový systém je určen jen pro čtení.";
    QTest::newRow("no access") << EACCES << "Přístup odepřen.";
    QTest::newRow("not permitted") << EPERM << "Přístup odepřen.";
    QTest::newRow("a folder") << EISDIR << "Na místě souboru je složka.";
    // An errno that has no Czech sentence falls back to a general one with its number, so the user
    // still has something to report. EACCES and EPERM above share one sentence.
    QTest::newRow("without a text of its own") << EHWPOISON << "Systémová chyba č. 133.";
}

void TestPlatformCore::errnoReasonsAreCzech() {
    QFETCH(int, errnum);
    QFETCH(QString, reason);
    QCOMPARE(czechErrnoReason(errnum), reason);
}

void TestPlatformCore::messagesQuoteAShortVisibleValue_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("short") << "12 dni"
                           << "12 dni";
    // Control characters are swapped for visible signs so that they cannot break up the message:
    // tab, CR, LF and DEL have their own symbols, while U+0085 is shown by its hex code.
    QTest::newRow("control characters")
        << QString("a\tb\r\nc\x7f") + QChar(0x85) << QString("a␉b␍␊c␡<85>");
    // The limit is inclusive: 200 characters are quoted whole, with no ellipsis and no total.
    QTest::newRow("exactly 200") << QString(200, QChar('x')) << QString(200, QChar('x'));
    QTest::newRow("a megabyte") << QString(1 << 20, QChar('y'))
                                << QString(200, QChar('y')) + "… (celkem 1048576 znaků)";
    // The emoji takes two UTF-16 units, so the text has 199 + 2 + 1 = 202. A cut at 200 would
    // leave half of the pair, so the quote stops at 199; the total still counts units.
    QTest::newRow("no half character") << QString(199, QChar('z')) + QString::fromUcs4(U"😀") + "z"
                                       << QString(199, QChar('z')) + "… (celkem 202 znaků)";
}

void TestPlatformCore::messagesQuoteAShortVisibleValue() {
    QFETCH(QString, value);
    QFETCH(QString, quoted);
    QCOMPARE(quotedForMessage(value), quoted);
}

// The tick is CLOCK_BOOTTIME whole: no 32-bit cut, so a long uptime keeps its count.
void TestPlatformCore::tickCountsBootTimeIn64Bits() {
    BootTimeTickSource ticks;
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    // Seconds are widened before the multiplication, so the count does not overflow. A 32-bit
    // count of milliseconds would wrap after about 49.7 days of uptime.
    const quint64 before = quint64(ts.tv_sec) * 1000 + quint64(ts.tv_nsec) / 1000000;
    const quint64 tick = ticks.tickCount();
    // The reference is read first, so the tick can only be equal or later. The first condition
    // also guards the unsigned subtraction, which would wrap to a huge number if the tick were
    // behind.
    QVERIFY(tick >= before && tick - before < 1000);
    QVERIFY(ticks.tickCount() >= tick);
}

// The kernel takes the far timer that reports the wall clock's sets (setting the clock itself
// is for root, and would upset the machine); a wake-up from sleep is told the same way, and
// nothing is told while neither comes.
void TestPlatformCore::clockJumpsWatchTheKernelAndTellAWakeUp() {
    SystemClockJumps jumps;
    QVERIFY(jumps.watching());
    int told = 0;
    jumps.setHandler([&told] { ++told; });
    // Gives any pending notice the chance to arrive; without it the zero below would prove
    // nothing. After resumed() no events are processed, so the handler must be called directly
    // from it.
    QCoreApplication::processEvents();
    QCOMPARE(told, 0);
    jumps.resumed();
    QCOMPARE(told, 1);
}

// A new time zone is a new link put in the place of the old one (as timedatectl does);
// another file of the folder tells nothing.
void TestPlatformCore::clockJumpsTellANewTimeZone() {
    QTemporaryDir dir;
    // QVERIFY inside the lambda returns from the lambda only: a failed write is recorded, but the
    // test goes on after it.
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    };
    write(QStringLiteral("Praha"), "TZif Praha");
    write(QStringLiteral("Tokio"), "TZif Tokio, longer");
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Praha")), dir.filePath("localtime")));
    SystemClockJumps jumps(nullptr, dir.filePath(QStringLiteral("localtime")));
    int told = 0;
    jumps.setHandler([&told] { ++told; });

    // A second watcher on the same folder tells when the change has really been noticed. Checking
    // for zero before that could pass just because no notice had been delivered yet.
    QFileSystemWatcher folder({dir.path()});
    QSignalSpy folderChanged(&folder, &QFileSystemWatcher::directoryChanged);
    write(QStringLiteral("hostname"), "tempik");
    QVERIFY(folderChanged.wait());
    QCoreApplication::processEvents();
    QCOMPARE(told, 0);

    // QFile::link() does not overwrite an existing name, so the new link is made beside the old
    // one and renamed over it. The rename swaps them in one step, and localtime is never missing
    // in between.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Tokio")), dir.filePath("localtime.new")));
    QVERIFY(std::rename(qPrintable(dir.filePath(QStringLiteral("localtime.new"))),
                        qPrintable(dir.filePath(QStringLiteral("localtime")))) == 0);
    QTRY_COMPARE(told, 1);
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
    // Reading the date back with the same format proves that the text and the format agree. With a
    // two-digit year Qt would read 2005 back as 1905.
    QCOMPARE(QDate::fromString(shortDate, shortDateFormat(czech)), date);
    QVERIFY(!longTimeFormat(QLocale::c()).contains(QLatin1Char('t')));
}

// The rule goes by the last character's code: a full stop is added only when it sorts after "."
// (2E). So "/" (2F), digits and letters get one, "!" (21) and ")" (29) do not, and an empty text
// stays empty.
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
    // The description already ends with its own patterns, so they are not added a second time.
    QCOMPARE(qtNameFilters(QStringLiteral("Bitmaps (*.bmp)|*.bmp")),
             QStringList{QStringLiteral("Bitmaps (*.bmp)")});
    // Brackets that are not the patterns stay part of the description.
    QCOMPARE(qtNameFilters(QStringLiteral("Obrázky (staré)|*.bmp")),
             QStringList{QStringLiteral("Obrázky (staré) (*.bmp)")});
    // Descriptions and patterns alternate between the bars, and each pair becomes one filter. The
    // semicolons, with or without a space after them, turn into the single spaces that Qt expects.
    QCOMPARE(qtNameFilters(QStringLiteral("Soubory pro alarm|*.mp3; *.mid; *.wav|MP3|*.mp3")),
             (QStringList{QStringLiteral("Soubory pro alarm (*.mp3 *.mid *.wav)"),
                          QStringLiteral("MP3 (*.mp3)")}));
}

void TestPlatformCore::handlerGuardShowsTheErrorAndGoesOn() {
    FakeDialogs dialogs;
    bool after = false;
    runGuarded(dialogs,
               [] { throw TempikError(QStringLiteral("'x' is not a valid integer value")); });
    // A second guarded call after the failed one must still run its handler. The comparison below
    // then shows that only the first call opened an error box, with the full stop added.
    runGuarded(dialogs, [&] { after = true; });
    QVERIFY(after);
    QCOMPARE(dialogs.texts(QStringLiteral("error")),
             QStringList{QStringLiteral("'x' is not a valid integer value.")});
}

// The quit question is open, and behind it an error box; the system's close request comes.
// Both boxes go (the question answered No), and later boxes wait for nobody.
void TestPlatformCore::systemCloseClosesEveryModalWindow() {
    QtDialogs dialogs;
    // Should the closing fail, this ends every box, so the test reports instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QDialog*>(w))
                box->done(QDialog::Rejected);
    });
    watchdog.start(5000);
    QStringList modalsSeen;
    int errorsReturned = 0;
    // Zero timers fire only once an event loop runs. The outer one fires inside the loop of the
    // question below and opens the error box; the inner one fires inside the error box's loop,
    // when both boxes are open, and closes them. Setting both before the question is needed
    // because warningYesNo() does not return until it is answered.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            for (QWidget* w = QApplication::activeModalWidget(); w; w = w->parentWidget())
                modalsSeen.append(w->windowTitle());
            dialogs.beginSystemClose();
            closeModalWindows();
        });
        dialogs.error(QStringLiteral("Soubor nelze zapsat"));
        ++errorsReturned;
    });
    QVERIFY(!dialogs.warningYesNo(QStringLiteral("Opravdu si tedy přejete program ukončit?")));
    // A single-shot timer is inactive once it has fired, so an active watchdog proves that the
    // close request, not the timeout, ended the boxes.
    QVERIFY2(watchdog.isActive(), "the boxes were not closed by the close request");
    QCOMPARE(errorsReturned, 1);
    QCOMPARE(modalsSeen.value(0), QStringLiteral("Tempik 2.1"));
    QVERIFY(!QApplication::activeModalWidget());

    // After beginSystemClose() the same object must answer at once: No for a question, an empty
    // name for a file. Had one of these calls waited, only the watchdog could have ended it, and
    // the last check would fail.
    dialogs.message(QStringLiteral("nikdo to nečte"));
    QVERIFY(!dialogs.confirmYesNo(QStringLiteral("Opravdu?")));
    QCOMPARE(dialogs.openFile({}), QString());
    QVERIFY(watchdog.isActive());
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
    // The same plain text stands under four extensions, so the content has to be refused whichever
    // way the extension leads. loadPicture() throws, while tryLoadPicture() turns the same failure
    // into a null picture.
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
    // Twenty bytes are the bare start of a real JPEG, so the data looks right at first and then
    // runs out. The default error handler of libjpeg exits the process, so the decoder has to turn
    // the error into an exception.
    QVERIFY_THROWS_EXCEPTION(TempikError, decodeJpeg(jpeg.read(20)));
}

// QTEST_MAIN sets up a QApplication, which the modal boxes in systemCloseClosesEveryModalWindow()
// need; the guiless variant would not be enough here.
QTEST_MAIN(TestPlatformCore)
#include "tst_platformcore.moc"
