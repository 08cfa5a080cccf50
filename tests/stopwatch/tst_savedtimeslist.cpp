// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved times' list: where a stored line goes, which entry is edited, rows out of range.

#include "stopwatch/SavedTimesList.h"

#include <QtTest>

// Plays scripted steps on a SavedTimesList and compares the lines left at the end, then checks
// what store() reports and how a stored line splits into its fields. QtTest calls listChanges()
// once for each row of listChanges_data(). Each call builds its own list, so nothing carries over
// from one row or test to the next.
class TestSavedTimesList : public QObject {
    Q_OBJECT

private slots:
    // Steps: "new", "edit N", "store X", "remove N", "clear"; the lines after them.
    void listChanges_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a new entry goes on top")
            << QStringList{"new", "store x"} << QStringList{"x", "a", "b", "c"};
        QTest::newRow("an edited entry keeps its place")
            << QStringList{"edit 1", "store x"} << QStringList{"a", "x", "c"};
        // Once x is stored, the new entry itself is the target: y overwrites row 0 and the list
        // stays at four lines.
        QTest::newRow("a second store after a new one replaces it, no copy")
            << QStringList{"new", "store x", "store y"} << QStringList{"y", "a", "b", "c"};
        // Rows run from 0 to 2, so -1 and 3 are refused and the target stays at row 2, where x
        // replaces c.
        QTest::newRow("editing no entry leaves the dialog shut and the last target")
            << QStringList{"edit 2", "edit -1", "edit 3", "store x"} << QStringList{"a", "b", "x"};
        QTest::newRow("the edited entry was deleted: a store adds on top")
            << QStringList{"edit 2", "remove 2", "store x"} << QStringList{"x", "a", "b"};
        // After row 0 goes, b and c are left; 5 and -1 lie outside them and change nothing.
        QTest::newRow("remove, out of range ignored")
            << QStringList{"remove 0", "remove 5", "remove -1"} << QStringList{"b", "c"};
        QTest::newRow("clear") << QStringList{"clear"} << QStringList{};
    }
    void listChanges() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lines);
        SavedTimesList list;
        list.setLines({"a", "b", "c"});
        for (const QString& step : steps) {
            // Splits at the first space: "edit -1" gives "edit" and "-1", while "new" gives an
            // empty argument. A verb that matches none of the four comparisons clears the list.
            const QString verb = step.section(u' ', 0, 0);
            const QString arg = step.section(u' ', 1);
            if (verb == "new")
                list.beginNew();
            else if (verb == "edit")
                list.beginEdit(arg.toInt());
            else if (verb == "store")
                list.store(arg);
            else if (verb == "remove")
                list.remove(arg.toInt());
            else
                list.clear();
        }
        QCOMPARE(list.lines(), lines);
    }

    void storeTellsTheWindowWhatChanged() {
        SavedTimesList list;
        list.setLines({"a", "b"});
        QVERIFY(list.beginEdit(1));
        const SavedTimesList::Stored edited = list.store("x");
        QCOMPARE(edited.row, 1);
        QVERIFY(!edited.inserted);
        list.beginNew();
        const SavedTimesList::Stored added = list.store("y");
        QCOMPARE(added.row, 0);
        QVERIFY(added.inserted);
        // Storing y made the list three lines long, so row 3 is the first one past the end.
        QVERIFY(!list.beginEdit(3));
        QVERIFY(!list.remove(3));
    }

    void entryAtSplitsTheLine() {
        SavedTimesList list;
        // Built with savedTimeLine(), so the test needs no knowledge of the separators, only that
        // entryAt() gives back the three parts.
        list.setLines({savedTimeLine("2026.03.14", "01:07:09,4", "běh")});
        const std::optional<SavedTimeEntry> entry = list.entryAt(0);
        QVERIFY(entry);
        QCOMPARE(entry->date, QStringLiteral("2026.03.14"));
        QCOMPARE(entry->time, QStringLiteral("01:07:09,4"));
        QCOMPARE(entry->note, QStringLiteral("běh"));
        QVERIFY(!list.entryAt(1));
        QVERIFY(!list.entryAt(-1));
    }
};

QTEST_GUILESS_MAIN(TestSavedTimesList)
#include "tst_savedtimeslist.moc"
