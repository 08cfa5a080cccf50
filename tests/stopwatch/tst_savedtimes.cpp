// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stopwatch/SavedTimes.h"

#include <QTest>

// Declared before the first use in a data table, so every build type sees one specialisation.
Q_DECLARE_METATYPE(StopwatchTime)

class TstSavedTimes : public QObject {
    Q_OBJECT
private slots:
    // An empty note still gets its separator, so the line ends in two blanks. A separator is 9
    // characters, two blanks on either side of five bars.
    void lineFormat() {
        const QString line = savedTimeLine(savedTimeDateText(QDate(2005, 9, 18)),
                                           QStringLiteral("00:01:23,4"), QString());
        QCOMPARE(line, QStringLiteral("2005.09.18  |||||  00:01:23,4  |||||  "));
        // 10 for the date + 9 + 10 for the time + 9 + 0 for the note = 38, which is also where a
        // note would begin.
        QCOMPARE(line.size(), 38);
    }

    // What the entry dialog stores splits back into what it stored.
    void joinedSplitsBack_data() {
        // The first three columns are what is typed, the stored ones what must come back. The note
        // has no stored column because it must return unchanged.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("storedDate");
        QTest::addColumn<QString>("storedTime");

        QTest::newRow("plain") << "2005.09.18"
                               << "00:01:23,4"
                               << "běh"
                               << "2005.09.18"
                               << "00:01:23,4";
        // Bars alone are harmless: the first full separator in the joined line is still the one
        // that was put there, so nothing is cut.
        QTest::newRow("a bar that joins nothing stays") << "18.9. |"
                                                        << "1:02:03,4 ||"
                                                        << "x"
                                                        << "18.9. |"
                                                        << "1:02:03,4 ||";
        // Joined as it stands, "abc  |||||" and the blanks of the next separator would form one
        // too early, and the time would begin with bars. The tail is therefore dropped before
        // joining.
        QTest::newRow("date ends in the separator's start") << "abc  |||||"
                                                            << "00:00:01,0"
                                                            << "n"
                                                            << "abc"
                                                            << "00:00:01,0";
        // The same danger with one blank more: the first blank of the following separator would
        // complete this one, and the remaining bars would slip into the note. An unfinished tail
        // of either length has to go.
        QTest::newRow("time ends in all but a blank of it") << "2005.09.18"
                                                            << "01:02:03,4  ||||| "
                                                            << ""
                                                            << "2005.09.18"
                                                            << "01:02:03,4";
        // A line without a full separator is read wholly as a date, so such a tail can come back
        // in the date field. It must be cut there even when the time and note are empty.
        QTest::newRow("a line of no separator read as a date") << "2005.09.4ż  ||||| "
                                                               << ""
                                                               << ""
                                                               << "2005.09.4ż"
                                                               << "";
        // A full separator within a field shrinks to one blank, which keeps the words on both
        // sides apart.
        QTest::newRow("a separator inside the date") << "a  |||||  b"
                                                     << "00:00:01,0"
                                                     << ""
                                                     << "a b"
                                                     << "00:00:01,0";
        // The same replacement leaves a single blank, and that blank is stored, not trimmed away.
        QTest::newRow("a time of nothing but the separator") << "2005.09.18"
                                                             << "  |||||  "
                                                             << "n"
                                                             << "2005.09.18"
                                                             << " ";
        // The note comes last and splitting stops after the second separator, so it needs no
        // cleaning, not even at its end.
        QTest::newRow("the note keeps a separator") << "2005.09.18"
                                                    << "00:00:01,0"
                                                    << "a  |||||  b  |||||"
                                                    << "2005.09.18"
                                                    << "00:00:01,0";
    }

    // Follows one entry through joining and splitting, then joins the result again.
    void joinedSplitsBack() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, note);
        QFETCH(QString, storedDate);
        QFETCH(QString, storedTime);

        const QString line = savedTimeLine(date, time, note);
        const SavedTimeEntry entry = splitSavedTimeLine(line);
        QCOMPARE(entry.date, storedDate);
        QCOMPARE(entry.time, storedTime);
        QCOMPARE(entry.note, note);
        // Joining what was split must give the same line, so an entry opened and stored again
        // without a change does not drift.
        QCOMPARE(savedTimeLine(entry.date, entry.time, entry.note), line);
    }

    void split_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("note");
        // Set for rows whose date and time are 10 characters each, so that the fixed columns can
        // be checked as well.
        QTest::addColumn<bool>("standard"); // reads as character positions would

        // Exactly 30 characters, the full width that the position check below reads for a note.
        const QString note30 = QStringLiteral("Běh kolem rybníka, 3. kolo ...");
        QTest::newRow("no note") << "2005.09.18  |||||  00:01:23,4  |||||  "
                                 << "2005.09.18"
                                 << "00:01:23,4"
                                 << "" << true;
        QTest::newRow("30-char note")
            << "2005.09.18  |||||  01:02:03,4  |||||  " + note30 << "2005.09.18"
            << "01:02:03,4" << note30 << true;
        // The time has 11 characters here, which moves the note from 38 to 39. Splitting by
        // separator copes with that; fixed positions would not.
        QTest::newRow("100 hours") << "2005.09.18  |||||  100:00:00,0  |||||  maraton"
                                   << "2005.09.18"
                                   << "100:00:00,0"
                                   << "maraton" << false;
        // A date of 9 characters shifts everything after it one place to the left.
        QTest::newRow("short date") << "18.9.2005  |||||  1:02:03,4  |||||  x"
                                    << "18.9.2005"
                                    << "1:02:03,4"
                                    << "x" << false;
        // Only the first two separators divide the line; the third belongs to the note.
        QTest::newRow("separator in note") << "2005.09.18  |||||  00:00:01,0  |||||  a  |||||  b"
                                           << "2005.09.18"
                                           << "00:00:01,0"
                                           << "a  |||||  b" << true;
        // A missing note reads as empty, the same as a note left blank.
        QTest::newRow("one separator") << "2005.09.18  |||||  00:00:01,0"
                                       << "2005.09.18"
                                       << "00:00:01,0"
                                       << "" << false;
        // Text that cannot be divided is kept whole in the date field, so nothing of the line is
        // lost.
        QTest::newRow("no separator") << "poznámka"
                                      << "poznámka"
                                      << ""
                                      << "" << false;
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "" << false;
    }

    void split() {
        QFETCH(QString, line);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, note);
        QFETCH(bool, standard);

        const SavedTimeEntry entry = splitSavedTimeLine(line);
        QCOMPARE(entry.date, date);
        QCOMPARE(entry.time, time);
        QCOMPARE(entry.note, note);
        // The fields start at 0, 10 + 9 = 19 and 19 + 10 + 9 = 38. Both ways of reading must agree
        // on such a line.
        if (standard) {
            QCOMPARE(entry.date, line.mid(0, 10));
            QCOMPARE(entry.time, line.mid(19, 10));
            // For a line of 38 characters this yields an empty string, as expected. It cuts at 30,
            // so a row marked standard must not carry a longer note.
            QCOMPARE(entry.note, line.mid(38, 30));
        }
    }

    // In the rows marked invalid the time is a mere filler, which parse() does not compare.
    void parse_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<StopwatchTime>("time");

        QTest::newRow("standard") << "01:02:03,4" << true << StopwatchTime{1, 2, 3, 4};
        QTest::newRow("zero") << "00:00:00,0" << true << StopwatchTime{};
        // Hours may run past two digits, while minutes and seconds stop at 59, their highest value
        // being tried here.
        QTest::newRow("100 hours") << "100:59:59,9" << true << StopwatchTime{100, 59, 59, 9};
        QTest::newRow("one hour digit") << "7:00:00,5" << true << StopwatchTime{7, 0, 0, 5};
        // Surrounding blanks are accepted, so a field padded by hand still parses.
        QTest::newRow("blanks around") << " 01:02:03,4 " << true << StopwatchTime{1, 2, 3, 4};
        // The tenths must follow a comma; a full stop is refused, not converted.
        QTest::newRow("full stop") << "01:02:03.4" << false << StopwatchTime{};
        QTest::newRow("60 minutes") << "01:60:00,0" << false << StopwatchTime{};
        QTest::newRow("60 seconds") << "01:00:60,0" << false << StopwatchTime{};
        QTest::newRow("two tenths") << "01:02:03,45" << false << StopwatchTime{};
        QTest::newRow("no hours") << ":02:03,4" << false << StopwatchTime{};
        QTest::newRow("signed") << "-1:02:03,4" << false << StopwatchTime{};
        QTest::newRow("letters") << "aa:bb:cc,d" << false << StopwatchTime{};
        // 1000000000 would still fit a signed 32-bit integer, so the refusal has to come from a
        // tighter limit on the hours and not from overflow.
        QTest::newRow("ten hour digits") << "1000000000:00:00,0" << false << StopwatchTime{};
        QTest::newRow("empty") << "" << false << StopwatchTime{};
    }

    // A parse gives either a time or an error text, and both sides are checked: a valid field must
    // leave the error empty.
    void parse() {
        QFETCH(QString, field);
        QFETCH(bool, valid);
        QFETCH(StopwatchTime, time);

        const StopwatchTimeParse result = parseStopwatchTime(field);
        QCOMPARE(result.time.has_value(), valid);
        if (valid) {
            QCOMPARE(*result.time, time);
            QVERIFY(result.error.isEmpty());
        } else {
            // The message quotes the field just as it was passed in; for the empty row the quotes
            // stand with nothing between them.
            QCOMPARE(result.error,
                     QStringLiteral("Čas \"%1\" není platný čas stopek (HH:MM:SS,T).").arg(field));
        }
    }
};

// Needs no display: the class under test handles strings and values, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TstSavedTimes)
#include "tst_savedtimes.moc"
