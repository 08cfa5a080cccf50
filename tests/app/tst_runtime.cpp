// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time meter's duration texts, time-of-day texts and history line; the settings file's
// lines.

#include "app/RunTime.h"
#include "app/SettingsFile.h"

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

QTEST_GUILESS_MAIN(TestRunTime)
#include "tst_runtime.moc"
