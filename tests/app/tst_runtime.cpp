// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time meter's duration texts, time-of-day texts and history line; the settings file's
// lines.

#include "app/RunTime.h"
#include "app/SettingsFile.h"
#include "app/TrayTip.h"

#include <QtTest>

// Checks how durations, times of day, history lines, settings lines and tray tips are turned into
// text, and how often the tip needs renewing, by calling the functions directly with fixed
// arguments. Most tests come in pairs: the _data method fills a table of named rows, and Qt Test
// runs the method of the same base name once per row. The two are tied together by column name and
// type, so a change in one must be made in the other. The history and settings tests have no table
// and hold their inputs inline.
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
    void trayTipTexts_data();
    void trayTipTexts();
    void trayTipTellsTheSleep_data();
    void trayTipTellsTheSleep();
    void trayTipRefresh_data();
    void trayTipRefresh();
};

void TestRunTime::durationTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<Duration>("parts");
    QTest::newRow("zero") << "000 : 00 : 00 : 00" << true << Duration{};
    QTest::newRow("example") << "012 : 03 : 20 : 45" << true << Duration{12, 3, 20, 45};
    // Three digits are the least the days take, not the most: 1234 days keep all four.
    QTest::newRow("1000 days") << "1234 : 05 : 06 : 07" << true << Duration{1234, 5, 6, 7};
    QTest::newRow("garbage") << "abc" << false << Duration{};
    QTest::newRow("empty") << "" << false << Duration{};
    // Hour 24 is refused, not carried over into a day. The next row refuses a minute without its
    // leading zero, which would not come back the same from durationText.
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
    // A failed QCOMPARE leaves the method, so the value is read only when there is one. For
    // refused rows the parts column is mere filler.
    if (valid) {
        QCOMPARE(*parsed, parts);
        QCOMPARE(durationText(parts), text);
    }
}

void TestRunTime::timeOfDayTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    // The Czech time format writes the hour without a leading zero, so 9 has to gain one while 10
    // must stay as it is.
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
    // The end date goes in as a QDate and comes out in the same form as the start date's text. The
    // eleven pieces are the six values and the five separators between them.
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
    // Lines are taken by position, so two lines replace the skin and the melody, and the last two
    // keep their defaults.
    const Settings two = SettingsFile::fromLines({"/a.bmp", "/b.mid"}, data);
    QCOMPARE(SettingsFile::toLines(two),
             (QStringList{"/a.bmp", "/b.mid", "000 : 00 : 00 : 00", "True"}));
    // The third line comes back as "3" although it is no duration text: the lines are carried
    // through unchecked. The fifth does not appear in the result.
    const Settings extra = SettingsFile::fromLines({"1", "2", "3", "False", "junk"}, data);
    QCOMPARE(SettingsFile::toLines(extra), (QStringList{"1", "2", "3", "False"}));
}

// To the second where the tip is made when asked; to the minute, with no seconds in it, where
// the tray keeps a copy. Either fits a tray's 63 characters.
void TestRunTime::trayTipTexts_data() {
    QTest::addColumn<Duration>("run");
    QTest::addColumn<bool>("toTheMinute");
    QTest::addColumn<QString>("text");
    QTest::newRow("seconds") << Duration{0, 1, 2, 3} << false
                             << "Tempik 2.1; dnes program běží: 000 : 01 : 02 : 03";
    QTest::newRow("start, to the minute")
        << Duration{} << true << "Tempik 2.1; dnes program běží: 0 h 0 min";
    QTest::newRow("59 s is no minute yet")
        << Duration{0, 0, 0, 59} << true << "Tempik 2.1; dnes program běží: 0 h 0 min";
    // Seconds are cut off, not rounded, so 23:59:59 does not become a day. Without whole days the
    // day part is left out; with them, a zero hour is still written, as the next row shows.
    QTest::newRow("hours and minutes")
        << Duration{0, 23, 59, 59} << true << "Tempik 2.1; dnes program běží: 23 h 59 min";
    QTest::newRow("days") << Duration{3, 0, 12, 0} << true
                          << "Tempik 2.1; dnes program běží: 3 d 0 h 12 min";
    QTest::newRow("the most days") << Duration{2147483647, 23, 59, 59} << true
                                   << "Tempik 2.1; dnes program běží: 2147483647 d 23 h 59 min";
}

void TestRunTime::trayTipTexts() {
    QFETCH(Duration, run);
    QFETCH(bool, toTheMinute);
    QFETCH(QString, text);
    QCOMPARE(runTipText(run, toTheMinute), text);
    // The text equals the result by now, so this also bounds what runTipText returned. The longest
    // row, with ten digits of days, takes 55 characters.
    QVERIFY(text.size() <= 63);
}

// The time asleep from its first whole minute on, in hours and minutes; a tip to the second
// that would not fit with it tells the run to the minute.
void TestRunTime::trayTipTellsTheSleep_data() {
    QTest::addColumn<quint64>("asleepMs");
    QTest::addColumn<bool>("toTheMinute");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a minute: none")
        << quint64(59999) << false << "Tempik 2.1; dnes program běží: 000 : 01 : 02 : 03";
    // 7559000 ms are 125 whole minutes, shown as 2:05 with the 59 s dropped. The tip comes to 62
    // characters, one below the limit.
    QTest::newRow("to the second, it fits")
        << quint64((2 * 60 + 5) * 60000 + 59000) << false
        << "Tempik 2.1; dnes program běží: 000 : 01 : 02 : 03, spánek 2:05";
    QTest::newRow("to the minute")
        << quint64(60000) << true << "Tempik 2.1; dnes program běží: 1 h 2 min, spánek 0:01";
    // To the second this would take 64 characters: 49 up to the run's seconds and 15 for the
    // sleep. Giving the run as "1 h 2 min" brings it down to 55, though toTheMinute is false.
    QTest::newRow("too long to the second: to the minute")
        << quint64(100 * 3600000ULL) << false
        << "Tempik 2.1; dnes program běží: 1 h 2 min, spánek 100:00";
}

void TestRunTime::trayTipTellsTheSleep() {
    QFETCH(quint64, asleepMs);
    QFETCH(bool, toTheMinute);
    QFETCH(QString, text);
    QCOMPARE(runTipText(Duration{0, 1, 2, 3}, toTheMinute, asleepMs), text);
    QVERIFY(text.size() <= 63);
}

// Needed for TipRefresh to serve as a test column, and placed ahead of the first addColumn that
// uses it.
Q_DECLARE_METATYPE(TipRefresh)

void TestRunTime::trayTipRefresh_data() {
    QTest::addColumn<bool>("iconShown");
    QTest::addColumn<bool>("keptByTray");
    QTest::addColumn<bool>("showing");
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<TipRefresh>("refresh");
    // A missing icon outweighs both the kept copy and the countdown, each of which would otherwise
    // ask for refreshes.
    QTest::newRow("no icon") << false << true << false << true << TipRefresh::Never;
    QTest::newRow("XEmbed, nobody looks") << true << false << false << true << TipRefresh::Never;
    QTest::newRow("XEmbed, the tip shows")
        << true << false << true << false << TipRefresh::EverySecond;
    QTest::newRow("kept copy of the run")
        << true << true << false << false << TipRefresh::EveryMinute;
    // Differs from the row above only in the countdown, which raises the rate from each minute to
    // each second.
    QTest::newRow("kept copy of the countdown")
        << true << true << false << true << TipRefresh::EverySecond;
}

void TestRunTime::trayTipRefresh() {
    QFETCH(bool, iconShown);
    QFETCH(bool, keptByTray);
    QFETCH(bool, showing);
    QFETCH(bool, countdown);
    QFETCH(TipRefresh, refresh);
    // The four flags are filled in by position and are all bool, so swapping two would still
    // compile and test the wrong case.
    QCOMPARE(tipRefresh({iconShown, keptByTray, showing, countdown}), refresh);
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRunTime)
#include "tst_runtime.moc"
