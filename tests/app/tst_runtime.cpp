// The run-time meter's duration texts, time-of-day texts and history line, the settings file's
// lines, the hands.

#include "app/RunTime.h"
#include "app/SettingsFile.h"
#include "clock/HandGeometry.h"

#include <QtTest>

Q_DECLARE_METATYPE(Duration)

class TestRunTime : public QObject {
    Q_OBJECT
private slots:
    void durationTexts_data();
    void durationTexts();
    void timeOfDayTexts_data();
    void timeOfDayTexts();
    void historyLineHasElevenPieces();
    void settingsLinesTakeDefaultsWhenMissing();
    void handEndPoints_data();
    void handEndPoints();
};

void TestRunTime::durationTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Duration>("parts");
    QTest::newRow("zero") << "000 : 00 : 00 : 00" << true << Duration{};
    QTest::newRow("example") << "012 : 03 : 20 : 45" << true << Duration{12, 3, 20, 45};
    QTest::newRow("1000 days") << "1234 : 05 : 06 : 07" << true << Duration{1234, 5, 6, 7};
    QTest::newRow("garbage") << "abc" << false << Duration{};
    QTest::newRow("empty") << "" << false << Duration{};
    QTest::newRow("hours out of range") << "000 : 24 : 00 : 00" << false << Duration{};
    QTest::newRow("one-digit minutes") << "000 : 00 : 0 : 00" << false << Duration{};
    QTest::newRow("sign") << "-01 : 00 : 00 : 00" << false << Duration{};
}

void TestRunTime::durationTexts() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(Duration, parts);
    const auto parsed = parseDurationText(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QCOMPARE(*parsed, parts);
        QCOMPARE(durationText(parts), text);
    }
}

void TestRunTime::timeOfDayTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    QTest::newRow("before ten") << czech << QTime(9, 5, 3) << "09:05:03";
    QTest::newRow("ten") << czech << QTime(10, 0, 0) << "10:00:00";
    QTest::newRow("midnight") << czech << QTime(0, 0, 7) << "00:00:07";
    // A locale that pads the hour itself gets no second zero.
    QTest::newRow("padded locale") << QLocale::c() << QTime(9, 5, 3) << "09:05:03";
}

void TestRunTime::timeOfDayTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    QCOMPARE(timeOfDayText(time, locale), text);
}

void TestRunTime::historyLineHasElevenPieces() {
    QCOMPARE(historyLine("18.09.2005", "09:05:03", QDate(2005, 9, 18), "17:45:10",
                         "012 : 03 : 20 : 45", "000 : 08 : 40 : 07"),
             QStringLiteral("18.09.2005---09:05:03 ||| 18.09.2005---17:45:10 ||| "
                            "012 : 03 : 20 : 45 ||| 000 : 08 : 40 : 07"));
    // An exit before the first tick: this run's text is still empty.
    QVERIFY(historyLine("01.01.2026", "10:00:00", QDate(2026, 1, 1), "10:00:00",
                        "000 : 00 : 00 : 00", QString())
                .endsWith(QStringLiteral(" ||| ")));
}

void TestRunTime::settingsLinesTakeDefaultsWhenMissing() {
    const QString data = QStringLiteral("/opt/t/Data/");
    const Settings defaults = SettingsFile::defaults(data);
    QCOMPARE(SettingsFile::toLines(defaults),
             (QStringList{"/opt/t/Data/Skiny/Hodiny.bmp", "/opt/t/Data/Alarm.mid",
                          "000 : 00 : 00 : 00", "True"}));
    const Settings two = SettingsFile::fromLines({"/a.bmp", "/b.mid"}, data);
    QCOMPARE(SettingsFile::toLines(two),
             (QStringList{"/a.bmp", "/b.mid", "000 : 00 : 00 : 00", "True"}));
    const Settings extra = SettingsFile::fromLines({"1", "2", "3", "False", "junk"}, data);
    QCOMPARE(SettingsFile::toLines(extra), (QStringList{"1", "2", "3", "False"}));
}

void TestRunTime::handEndPoints_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QPoint>("minute");
    QTest::addColumn<QPoint>("hour");
    QTest::newRow("12:00:00") << QTime(12, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(80, 30);
    QTest::newRow("00:00:00") << QTime(0, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(80, 30);
    QTest::newRow("03:00:00") << QTime(3, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(130, 80);
    QTest::newRow("15:00:00") << QTime(15, 0, 0) << QPoint(80, 10) << QPoint(80, 12)
                              << QPoint(130, 80);
    QTest::newRow("09:30:00") << QTime(9, 30, 0) << QPoint(80, 10) << QPoint(80, 148)
                              << QPoint(32, 67);
    QTest::newRow("15:45:20") << QTime(15, 45, 20) << QPoint(141, 115) << QPoint(12, 80)
                              << QPoint(126, 99);
    QTest::newRow("second 15") << QTime(0, 0, 15) << QPoint(150, 80) << QPoint(80, 12)
                               << QPoint(80, 30);
    QTest::newRow("second 30") << QTime(0, 0, 30) << QPoint(80, 150) << QPoint(80, 12)
                               << QPoint(80, 30);
    QTest::newRow("second 45") << QTime(0, 0, 45) << QPoint(10, 80) << QPoint(80, 12)
                               << QPoint(80, 30);
}

void TestRunTime::handEndPoints() {
    QFETCH(QTime, time);
    QFETCH(QPoint, second);
    QFETCH(QPoint, minute);
    QFETCH(QPoint, hour);
    const Hands hands = handsAt(time.hour(), time.minute(), time.second());
    QCOMPARE(hands.second.pixel(), second);
    QCOMPARE(hands.minute.pixel(), minute);
    QCOMPARE(hands.hour.pixel(), hour);
    QCOMPARE(hands.second.penWidth, 1);
    QCOMPARE(hands.minute.penWidth, 3);
    QCOMPARE(hands.hour.penWidth, 5);
}

QTEST_GUILESS_MAIN(TestRunTime)
#include "tst_runtime.moc"
