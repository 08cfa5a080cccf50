// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ways a long history is touched without reading it whole: its top line read alone,
// and a line put on top while the old lines are copied behind it. Both must give exactly
// what reading all the lines, and writing them back with the new one, gives.

#include "platform/MessageTexts.h"
#include "platform/TempikError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {

using OldBytes = std::optional<QByteArray>; // nothing: no file

const QString kLine = QStringLiteral("19.09.2005---07:30:00 ||| 19.09.2005---07:31:10 ||| 000 : "
                                     "00 : 01 : 10 ||| 000 : 00 : 01 : 10 žluťoučký");

// A line of x, so that the file's first block of 64 KiB ends with the first byte of `rest`.
QByteArray acrossABlock(const QByteArray& rest) {
    return QByteArray(64 * 1024 - 1, 'x') + rest;
}

QByteArray manyLines(int count, const QByteArray& line) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(i) + ' ' + line;
    return bytes;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

Q_DECLARE_METATYPE(OldBytes)

class TestHistoryFile : public QObject {
    Q_OBJECT
private slots:
    void readsTheTopLineAndPutsALineOnTop_data();
    void readsTheTopLineAndPutsALineOnTop();
    void aFailedPrependKeepsTheOldFile();
};

void TestHistoryFile::readsTheTopLineAndPutsALineOnTop_data() {
    QTest::addColumn<OldBytes>("old");
    QTest::addColumn<bool>("copiedAsItIs"); // the new file is the new line and the old bytes
    const QByteArray run = "17.09.2005---08:00:00 ||| 17.09.2005---16:00:00 ||| 001 : 00 : 00 : "
                           "00 ||| 000 : 08 : 00 : 00";
    QTest::newRow("no file") << OldBytes() << false;
    QTest::newRow("an empty file") << OldBytes("") << true;
    QTest::newRow("UTF-8 with CR LF") << OldBytes(run + " ž\r\n" + run + "\r\n") << true;
    QTest::newRow("a long history, several blocks")
        << OldBytes(manyLines(20000, run + " čšř\r\n")) << true;
    QTest::newRow("a Windows-1250 line among UTF-8 ones")
        << OldBytes(manyLines(1000, run + "\r\n") + "k\xf9\xf2\r\n" + manyLines(1000, run + "\r\n"))
        << false;
    QTest::newRow("LF-only ends") << OldBytes(run + "\n" + run + "\n\n") << false;
    QTest::newRow("lone CR ends") << OldBytes(run + "\r" + run + "\r\r\n") << false;
    QTest::newRow("a last line without an end") << OldBytes(run + "\r\n" + run) << false;
    QTest::newRow("only a CR") << OldBytes("\r") << false;
    QTest::newRow("empty lines") << OldBytes("\r\n\r\n" + run + "\r\n") << true;
    QTest::newRow("a UTF-8 byte-order mark") << OldBytes("\xef\xbb\xbf\xc4\x8c\r\nx\r\n") << false;
    QTest::newRow("a UTF-16 file")
        << OldBytes(QByteArray("\xff\xfe\x0c\x01\x61\x00\x0d\x00\x0a\x00\x78\x00", 12)) << false;
    // Only at the file's start are these bytes a byte-order mark.
    QTest::newRow("a later line that starts like a UTF-16 mark")
        << OldBytes(run + "\r\n\xff\xfe\x9a\r\n") << false;
    QTest::newRow("a later line that starts with a UTF-8 mark")
        << OldBytes(run + "\r\n\xef\xbb\xbfx\r\n") << false;
    QTest::newRow("CR LF across two blocks")
        << OldBytes(acrossABlock("\r\n" + run + "\r\n")) << true;
    QTest::newRow("a lone CR at a block's end") << OldBytes(acrossABlock("\ry\r\n")) << false;
    QTest::newRow("a letter across two blocks")
        << OldBytes(acrossABlock("\xc4\x8d\r\n" + run + "\r\n")) << true;
    QTest::newRow("a Windows-1250 letter at a block's end")
        << OldBytes(acrossABlock("\xe8\r\n" + run + "\r\n")) << false;
    QTest::newRow("a line of 1 MB without an end") << OldBytes(QByteArray(1 << 20, 'x')) << false;
    QTest::newRow("lone CRs over several blocks")
        << OldBytes(manyLines(10000, run + "\r")) << false;
    // Bytes that only look like UTF-8: each such line is Windows-1250.
    QTest::newRow("an encoded surrogate, an overlong letter")
        << OldBytes(run + "\r\n\xed\xa0\x80\r\n\xc0\xaf\r\n") << false;
    QTest::newRow("a NUL and a noncharacter")
        << OldBytes(QByteArray("a\0b\r\n\xef\xbf\xbe\r\n", 10)) << true;
}

// Both give what the whole file's lines give; lines already stored as writing stores them
// are copied byte for byte.
void TestHistoryFile::readsTheTopLineAndPutsALineOnTop() {
    QFETCH(OldBytes, old);
    QFETCH(bool, copiedAsItIs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Historie.txt"));
    if (old)
        writeFile(path, *old);
    const QStringList oldLines = old ? TextFile::decodeLines(*old) : QStringList();

    const std::optional<QString> top = TextFile::readFirstLineIfExists(path);
    QCOMPARE(top.has_value(), old.has_value());
    if (top)
        QCOMPARE(*top, oldLines.value(0));

    TextFile::prependLine(path, kLine);
    const QByteArray written = fileBytes(path);
    QCOMPARE(written, TextFile::encode(QStringList{kLine} + oldLines));
    if (copiedAsItIs)
        QCOMPARE(written, kLine.toUtf8() + "\r\n" + *old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Historie.txt")});
}

// A history that cannot be read, a folder that is gone, a disk that fills up while the
// copy is on its way: the error names the file, the old file stays as it was and no
// temporary file is left.
void TestHistoryFile::aFailedPrependKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Historie.txt"));
    const auto failsWith = [&](const QString& path, const char* head) {
        try {
            TextFile::prependLine(path, kLine);
        } catch (const TempikError& e) {
            const QString expected = QString::fromUtf8(head).arg(path);
            if (!e.text().startsWith(expected))
                qWarning("%s", qPrintable(e.text()));
            return e.text().startsWith(expected);
        }
        return false;
    };

    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Historie.txt")));
    QVERIFY(failsWith(path, kCannotOpenFile));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("Historie.txt")));

    const QString gone = dir.filePath(QStringLiteral("Pryč/Historie.txt"));
    QVERIFY(failsWith(gone, kCannotCreateFile));
    QVERIFY(!QFileInfo::exists(gone));

    // Files may grow to 20 KiB only: the write fails half-way through the copy.
    const QByteArray old = manyLines(3000, "a run\r\n");
    QVERIFY(old.size() > 20 * 1024);
    writeFile(path, old);
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 20 * 1024;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool failed = failsWith(path, kCannotCreateFile);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    QVERIFY(failed);
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Historie.txt")});
}

QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
