// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's list model reads the file only when its lines are first asked for, once;
// a run saved before that needs nothing from it, one saved after goes on top; a history
// that cannot be read leaves the list empty and says why.

#include "app/RunHistoryModel.h"
#include "platform/TempikError.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class TestRunHistoryModel : public QObject {
    Q_OBJECT
private slots:
    void linesAreReadWhenFirstAskedFor_data();
    void linesAreReadWhenFirstAskedFor();
    void aSavedRunGoesOnTopOnlyOfLinesAlreadyRead();
    void anUnreadableHistoryLeavesTheListEmptyAndSaysWhy();
};

using Ask = std::function<void(const RunHistoryModel&)>;
Q_DECLARE_METATYPE(Ask)

void TestRunHistoryModel::linesAreReadWhenFirstAskedFor_data() {
    QTest::addColumn<Ask>("ask");
    QTest::newRow("a view asks how many rows")
        << Ask([](const RunHistoryModel& m) { QCOMPARE(m.rowCount(), 2); });
    QTest::newRow("a view asks for a row") << Ask([](const RunHistoryModel& m) {
        QCOMPARE(m.data(m.index(1)).toString(), QStringLiteral("older"));
    });
    QTest::newRow("the chart takes the lines") << Ask([](const RunHistoryModel& m) {
        QCOMPARE(m.lines(), (QStringList{"newer", "older"}));
    });
}

void TestRunHistoryModel::linesAreReadWhenFirstAskedFor() {
    QFETCH(Ask, ask);
    RunHistoryModel model;
    QCOMPARE(model.rowCount(), 0); // no history yet
    int reads = 0;
    model.setLoader([&reads] {
        ++reads;
        return QStringList{"newer", "older"};
    });
    QVERIFY(!model.isLoaded());
    QCOMPARE(reads, 0);
    ask(model);
    QCOMPARE(reads, 1);
    QVERIFY(model.isLoaded());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("newer"));
    QCOMPARE(model.data(model.index(0), Qt::AccessibleTextRole).toString(),
             QStringLiteral("newer"));
    QCOMPARE(reads, 1);
}

// The file is the history: the exit save puts the line on top of it, so lines read later
// hold it, and lines read before take it on top.
void TestRunHistoryModel::aSavedRunGoesOnTopOnlyOfLinesAlreadyRead() {
    QStringList file{"older"};
    RunHistoryModel model;
    model.setLoader([&file] { return file; });
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    file.prepend("first save");
    model.prepend("first save");
    QVERIFY(!model.isLoaded());
    QCOMPARE(inserted.count(), 0);

    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.lines(), (QStringList{"first save", "older"}));

    file.prepend("second save");
    model.prepend("second save");
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 0);
    QCOMPARE(model.lines(), file);
}

void TestRunHistoryModel::anUnreadableHistoryLeavesTheListEmptyAndSaysWhy() {
    RunHistoryModel model;
    const QString error = QStringLiteral("Cannot open file \"/d/Historie.txt\". Přístup odepřen.");
    model.setLoader([&error]() -> QStringList { throw TempikError(error); });
    QSignalSpy failed(&model, &RunHistoryModel::loadFailed);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(failed.count(), 0); // not from inside the view's question
    QCoreApplication::sendPostedEvents();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), error);
    QCOMPARE(model.rowCount(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(failed.count(), 1); // said once, not at every question
}

QTEST_GUILESS_MAIN(TestRunHistoryModel)
#include "tst_runhistorymodel.moc"
