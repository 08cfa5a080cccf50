// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window "Graf doby běhu": the period's days saved as CSV and read back, a file that
// cannot be written, the choice of the period, the current run growing across midnight,
// the way in from the main window's menu and history list, and a chart module that cannot be
// loaded; the computers that share a folder: each choice of them, their CSV column, and a new
// read of the folder while the window shows. The window is made by the chart module of the
// build, as the program makes it.

#include "app/RunHistoryDays.h"
#include "tests/support/TestRig.h"
#include "ui/Graf/GrafWindowLoader.h"
#include "ui/Hlavni/TfrmHlavni.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QTimeZone kPrague("Europe/Prague");

QDateTime prague(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), kPrague);
}

// 13 December 22:00 to 14 December 1:00 measured 3 hours, 15 December 8:00 to 12:00, and a
// line that is no run.
const QStringList kHistory{
    "15.12.2026---08:00:00 ||| 15.12.2026---12:00:00 ||| 001 : 07 : 00 : 00 ||| 000 : 04 : 00 : 00",
    "13.12.2026---22:00:00 ||| 14.12.2026---01:00:00 ||| 001 : 03 : 00 : 00 ||| 000 : 03 : 00 : 00",
    "Poznámka, kterou sem někdo napsal"};

// What the session's SharedFolder says when it has read the folder anew.
class SnapshotNotifier : public QObject {
    Q_OBJECT
signals:
    void snapshotChanged();
};

HistoryRun sharedRun(const QDateTime& start, const QDateTime& end, RunEnd ended) {
    HistoryRun run;
    run.start = start;
    run.end = end;
    run.measuredSeconds = start.secsTo(end);
    run.ended = ended;
    return run;
}

// This computer ("Doma", whose runs the history holds) and two others: "Notebook" with
// 3 hours on 14 December and 2 on the 16th, "Práce" with a run going on since 8:00 that it
// last wrote at 9:30.
SharedSnapshot threeComputers() {
    SharedSnapshot snapshot;
    snapshot.readAt = prague(12, 16, 9, 59);
    SharedComputer doma;
    doma.id = QStringLiteral("id-doma");
    doma.name = QStringLiteral("Doma");
    doma.thisComputer = true;
    SharedComputer notebook;
    notebook.id = QStringLiteral("id-notebook");
    notebook.name = QStringLiteral("Notebook");
    notebook.runs = {sharedRun(prague(12, 14, 12), prague(12, 14, 15), RunEnd::SystemEnd),
                     sharedRun(prague(12, 16, 6), prague(12, 16, 8), RunEnd::Closed)};
    SharedComputer prace;
    prace.id = QStringLiteral("id-prace");
    prace.name = QStringLiteral("Práce");
    prace.runs = {sharedRun(prague(12, 16, 8), prague(12, 16, 9, 30), RunEnd::Running)};
    snapshot.computers = {doma, notebook, prace};
    return snapshot;
}

// The window on its own, on fakes: the clock stands at 16 December 10:00 and the current run
// started at 9:00.
struct ChartRig {
    FakeWallClock clock;
    FakeDialogs dialogs;
    CurrentRunReading run{prague(12, 16, 9), 3600, std::nullopt};
    SharedSnapshot snapshot;
    SnapshotNotifier notifier;
    std::unique_ptr<QWidget> window;

    explicit ChartRig(const RunFactsFile& facts = RunFactsFile(),
                      std::optional<RunFacts> currentFacts = std::nullopt,
                      std::optional<SharedSnapshot> computers = std::nullopt) {
        clock.value = prague(12, 16, 10);
        run.facts = std::move(currentFacts);
        GrafInputs inputs;
        inputs.history = kHistory;
        inputs.runFacts = facts;
        inputs.currentRun = [this] {
            return run;
        };
        inputs.clock = &clock;
        inputs.dialogs = &dialogs;
        inputs.locale = QLocale(QLocale::Czech, QLocale::CzechRepublic);
        inputs.zone = kPrague;
        if (computers) {
            snapshot = *computers;
            inputs.computers = [this] {
                return snapshot;
            };
            inputs.computersNotifier = &notifier;
        }
        window.reset(
            makeGrafWindow(QStringLiteral(TEMPIK_GRAF_MODULE), std::move(inputs), nullptr));
        window->show();
    }
    template <typename T> T* find(const char* name) { return control<T>(window.get(), name); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    QString cell(int row, int column) {
        QTableWidgetItem* item = find<QTableWidget>("TabulkaDni")->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    int categories() {
        auto* axis = qobject_cast<QBarCategoryAxis*>(
            find<QChartView>("GrafHodin")->chart()->axes(Qt::Horizontal).value(0));
        return axis ? axis->count() : -1;
    }
    // The bar sets stacked: awake, asleep, not split.
    QList<QBarSet*> sets() {
        auto* series = qobject_cast<QStackedBarSeries*>(
            find<QChartView>("GrafHodin")->chart()->series().value(0));
        return series ? series->barSets() : QList<QBarSet*>();
    }
    // The height of every bar, in hours.
    QList<qreal> bars() {
        QList<qreal> heights;
        for (QBarSet* set : sets())
            for (int i = 0; i < set->count(); ++i) {
                if (heights.size() <= i)
                    heights.append(0);
                heights[i] += set->at(i);
            }
        return heights;
    }
    void save() { QTest::mouseClick(find<QPushButton>("btnUlozitCsv"), Qt::LeftButton); }
    // The lines of the CSV saved now, without the byte-order mark and the last line end.
    QStringList savedCsv() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doba.csv"));
        dialogs.files.enqueue(path);
        save();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<not saved>")};
        QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    QComboBox* computers() { return find<QComboBox>("ComboBoxPocitace"); }
};

} // namespace

class TestChartWindow : public WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(kPrague.isValid()); }
    void savesThePeriodsDaysAsCsv();
    void aFileThatCannotBeWrittenIsReported();
    void periodsAndTheGrowingCurrentRun();
    void stacksAwakeAndAsleepAndCountsTheEnds();
    void opensFromTheMenuAndTheHistoryList();
    void oneComputerShowsNoChoice();
    void eachChoiceOfTheComputers_data();
    void eachChoiceOfTheComputers();
    void followsANewReadOfTheFolder();
    void aModuleThatCannotBeLoadedIsReported();

private:
    QWidget* chartWindow() const { return w_->findChild<QWidget*>(QStringLiteral("frmGraf")); }
};

void TestChartWindow::savesThePeriodsDaysAsCsv() {
    ChartRig rig;
    QVERIFY(rig.find<QLabel>("lblVynechano")->isVisibleTo(rig.window.get()));
    QVERIFY(rig.label("lblVynechano").endsWith(QStringLiteral(": 1")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prosinec.csv"));
    rig.dialogs.files.enqueue(path);
    rig.save();

    QCOMPARE(rig.dialogs.texts(QStringLiteral("save")),
             QStringList{QStringLiteral("Uložit CSV|%1/doba-behu-2026-11-17_2026-12-16.csv|"
                                        "Soubory CSV (*.csv)|*.csv")
                             .arg(QDir::homePath())});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), "no byte-order mark");
    bytes.remove(0, 3);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 30 + 1); // the header, 30 days, after the last line end
    QVERIFY(lines.first().startsWith(QStringLiteral("Datum;Doba běhu;Sekund;Sekund vzhůru;")));
    QCOMPARE(lines.at(1), QStringLiteral("2026-11-17;00:00:00;0;0;0;0;0;0;0;0;0"));
    // Runs kept before the split are not split; they ended in an unknown way.
    QCOMPARE(lines.mid(27, 4), (QStringList{"2026-12-13;02:00:00;7200;0;0;7200;0;0;0;0;0",
                                            "2026-12-14;01:00:00;3600;0;0;3600;0;0;0;1;0",
                                            "2026-12-15;04:00:00;14400;0;0;14400;0;0;0;1;0",
                                            "2026-12-16;01:00:00;3600;0;0;3600;0;0;0;0;1"}));
    qint64 sum = 0;
    for (const QString& line : lines.mid(1, 30))
        sum += line.section(QLatin1Char(';'), 2, 2).toLongLong();
    QCOMPARE(sum, 3 * 3600 + 4 * 3600 + 3600); // the runs' measured times and the current run

    // A cancelled dialog writes nothing.
    QVERIFY(QFile::remove(path));
    rig.save();
    QVERIFY(!QFile::exists(path));
    QVERIFY(rig.dialogs.texts(QStringLiteral("error")).isEmpty());
}

void TestChartWindow::aFileThatCannotBeWrittenIsReported() {
    ChartRig rig;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chybí/doba.csv"));
    rig.dialogs.files.enqueue(path);
    rig.save();
    const QStringList errors = rig.dialogs.texts(QStringLiteral("error"));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("„%1“").arg(path)), qPrintable(errors.first()));
    QVERIFY(!QFile::exists(path));
}

void TestChartWindow::periodsAndTheGrowingCurrentRun() {
    ChartRig rig;
    auto* table = rig.find<QTableWidget>("TabulkaDni");
    QCOMPARE(rig.find<QComboBox>("ComboBoxObdobi")->currentIndex(), 1);
    QCOMPARE(table->rowCount(), 30);
    QCOMPARE(rig.bars().count(), 30);
    QCOMPARE(rig.categories(), 30);
    QCOMPARE(rig.label("lblCelkem"), QStringLiteral("08:00:00"));
    QCOMPARE(rig.label("lblDnuSBehem"), QStringLiteral("4"));
    QCOMPARE(rig.label("lblPrumer"), QStringLiteral("02:00:00"));
    QCOMPARE(rig.label("lblNejdelsiBeh"), QStringLiteral("04:00:00\nod 15.12.2026 8:00:00"));
    QCOMPARE(rig.label("lblNejvetsiDen"), QStringLiteral("15.12.2026\n04:00:00"));
    // Newest on top, with the runs in words for a screen reader.
    QCOMPARE(rig.cell(0, 0), QStringLiteral("16.12.2026"));
    QCOMPARE(rig.cell(0, 2), QStringLiteral("9:00–10:00 (běží)"));
    QCOMPARE(rig.cell(2, 2), QStringLiteral("0:00–1:00"));
    QCOMPARE(rig.cell(3, 2), QStringLiteral("22:00–24:00"));

    rig.find<QComboBox>("ComboBoxObdobi")->setCurrentIndex(0);
    QCOMPARE(table->rowCount(), 7);
    QCOMPARE(rig.bars().count(), 7);
    QCOMPARE(rig.bars().at(6), 1.0);
    rig.find<QComboBox>("ComboBoxObdobi")->setCurrentIndex(2);
    QCOMPARE(rig.bars().count(), 12);
    QCOMPARE(rig.categories(), 12);
    QCOMPARE(rig.bars().at(11), 8.0);

    // The current run grows while the window shows, and crosses midnight.
    rig.find<QComboBox>("ComboBoxObdobi")->setCurrentIndex(0);
    rig.clock.value = prague(12, 17, 0, 30);
    rig.run.measuredSeconds = 15 * 3600 + 1800;
    fire(rig.window.get(), "TimerBeh");
    QCOMPARE(rig.cell(0, 0), QStringLiteral("17.12.2026"));
    QCOMPARE(rig.cell(0, 1), QStringLiteral("00:30:00"));
    QCOMPARE(rig.cell(1, 1), QStringLiteral("15:00:00"));
    QCOMPARE(rig.bars().at(5), 15.0);
    QCOMPARE(rig.label("lblNejdelsiBeh"), QStringLiteral("15:30:00\nod 16.12.2026 9:00:00"));
    rig.clock.value = prague(12, 17, 1, 30);
    rig.run.measuredSeconds += 3600;
    fire(rig.window.get(), "TimerBeh");
    QCOMPARE(rig.cell(0, 1), QStringLiteral("01:30:00"));
    QCOMPARE(rig.bars().at(6), 1.5);

    rig.window->hide();
    QVERIFY(!rig.find<QTimer>("TimerBeh")->isActive());
}

// The run of 13 December slept from 23:00 to 1:00 and was closed by the user; that of the
// 15th slept an hour and was recovered after a power cut; the current run has slept half an
// hour so far.
void TestChartWindow::stacksAwakeAndAsleepAndCountsTheEnds() {
    RunFactsFile facts;
    facts.set(kHistory.at(0), {3 * 3600, 3600, RunEnd::Recovered, {{QDate(2026, 12, 15), 3600}}});
    facts.set(
        kHistory.at(1),
        {3600, 7200, RunEnd::Closed, {{QDate(2026, 12, 13), 3600}, {QDate(2026, 12, 14), 3600}}});
    ChartRig rig(facts, RunFacts{1800, 1800, RunEnd::Running, {{QDate(2026, 12, 16), 1800}}});
    // Rows newest first: 16th, 15th, 14th, 13th. Awake, asleep, not split, ends.
    QCOMPARE(rig.cell(0, 3) + " " + rig.cell(0, 4) + " " + rig.cell(0, 6),
             QStringLiteral("00:30:00 00:30:00 1× běží"));
    QCOMPARE(rig.cell(1, 3) + " " + rig.cell(1, 4) + " " + rig.cell(1, 5) + " " + rig.cell(1, 6),
             QStringLiteral("03:00:00 01:00:00 00:00:00 1× obnoven po pádu nebo výpadku napájení"));
    QCOMPARE(rig.cell(2, 3) + " " + rig.cell(2, 4) + " " + rig.cell(2, 6),
             QStringLiteral("00:00:00 01:00:00 1× ukončen uživatelem"));
    QCOMPARE(rig.cell(3, 3) + " " + rig.cell(3, 4) + " " + rig.cell(3, 6),
             QStringLiteral("01:00:00 01:00:00 "));
    const QList<QBarSet*> sets = rig.sets();
    QCOMPARE(sets.size(), 3);
    QCOMPARE(sets.at(0)->at(29), 0.5);
    QCOMPARE(sets.at(1)->at(29), 0.5);
    QCOMPARE(sets.at(0)->at(27), 0.0);
    QCOMPARE(sets.at(1)->at(27), 1.0);
    QCOMPARE(rig.label("lblVzhuru"), QStringLiteral("04:30:00"));
    QCOMPARE(rig.label("lblSpanek"), QStringLiteral("03:30:00"));
    QCOMPARE(rig.label("lblNerozliseno"), QStringLiteral("00:00:00"));
    QCOMPARE(rig.label("lblKonecObnoveno"), QStringLiteral("1"));
    QCOMPARE(rig.label("lblKonecUzivatel"), QStringLiteral("1"));
    QCOMPARE(rig.label("lblKonecNeznamy"), QStringLiteral("0"));
    // By months, December's bar stacks the same sums.
    rig.find<QComboBox>("ComboBoxObdobi")->setCurrentIndex(2);
    QCOMPARE(rig.sets().at(0)->at(11), 4.5);
    QCOMPARE(rig.sets().at(1)->at(11), 3.5);
}

void TestChartWindow::opensFromTheMenuAndTheHistoryList() {
    const QByteArray history = kHistory.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    openWindow(
        [&history](TestRig& rig) {
            rig.writeInstalled("001 : 07 : 00 : 00");
            rig.writeData("Historie.txt", history);
        },
        QDateTime(QDate(2026, 12, 16), QTime(10, 0)), "Historie");
    QVERIFY(!chartWindow()); // nothing of it before it is asked for

    auto* menu = control<QMenu>(w_, "Soubor1");
    auto* item = control<QAction>(w_, "GrafDobyBehu1");
    QCOMPARE(menu->actions().value(0), item);
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Graf doby běhu…"));
    auto* list = control<QListView>(w_, "LBoxHistorie");
    QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(list->actions().contains(item));

    item->trigger();
    QWidget* chart = chartWindow();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QVERIFY(chart->isWindow());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Graf doby běhu"));
    QCOMPARE(control<QTableWidget>(chart, "TabulkaDni")->item(1, 1)->text(),
             QStringLiteral("04:00:00"));
    item->trigger(); // the same window, to the front
    QCOMPARE(w_->findChildren<QWidget*>(QStringLiteral("frmGraf")).size(), 1);

    chart->close(); // deleted; the next choice reads the history anew
    QTRY_VERIFY(!chartWindow());
    item->trigger();
    QVERIFY(chartWindow());
    QCOMPARE(rig_->readData(QStringLiteral("Historie.txt")), kHistory);
    closeWindow();
}

// Without its module (a copy of the program without it, a broken installation) the choice
// shows the error box naming the module and the loader's reason, each time it is made, and
// the program goes on.
void TestChartWindow::aModuleThatCannotBeLoadedIsReported() {
    QString module;
    openWindow([&module](TestRig& rig) {
        rig.writeInstalled();
        module = rig.folder() + QStringLiteral("/modules/tempik-graf.so");
        rig.grafModule = module;
    });
    auto* item = control<QAction>(w_, "GrafDobyBehu1");
    for (int choice = 1; choice <= 2; ++choice) {
        item->trigger();
        const QStringList errors = rig_->dialogs.texts(QStringLiteral("error"));
        QCOMPARE(errors.size(), choice);
        const QString expected =
            QStringLiteral("Graf doby běhu nelze otevřít: modul s grafem %1 nelze načíst (")
                .arg(module);
        QVERIFY2(errors.last().startsWith(expected), qPrintable(errors.last()));
        QVERIFY2(errors.last().contains(QStringLiteral("No such file")), qPrintable(errors.last()));
        QVERIFY(!chartWindow());
    }
    QVERIFY(session_->startupSucceeded());
    closeWindow();
}

void TestChartWindow::oneComputerShowsNoChoice() {
    SharedSnapshot alone = threeComputers();
    alone.computers.resize(1);
    ChartRig rig(RunFactsFile(), std::nullopt, alone);
    QVERIFY(!rig.computers()->isVisibleTo(rig.window.get()));
    QVERIFY(!rig.find<QLabel>("lblPocitace")->isVisibleTo(rig.window.get()));
    QCOMPARE(rig.label("lblCelkem"), QStringLiteral("08:00:00"));
    QCOMPARE(rig.sets().size(), 3);
    const QStringList csv = rig.savedCsv();
    QCOMPARE(csv.size(), 31);
    QVERIFY(!csv.first().contains(QStringLiteral("Počítač")));
}

void TestChartWindow::eachChoiceOfTheComputers_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("sets");         // the legend
    QTest::addColumn<QList<qreal>>("today");       // each set's hours on 16 December
    QTest::addColumn<QStringList>("csvComputers"); // whose rows the CSV holds, 30 each

    const QStringList split{"Vzhůru", "Spánek",
                            "Nerozlišeno (běhy z doby, kdy se spánek nezaznamenával)"};
    QTest::newRow("this computer")
        << 0 << "Tento počítač"
        << "08:00:00" << split << QList<qreal>{0, 0, 1} << QStringList{"Doma"};
    QTest::newRow("all summed") << 1 << "Všechny počítače"
                                << "14:30:00" << split << QList<qreal>{0, 0, 4.5}
                                << QStringList{"Doma", "Notebook", "Práce"};
    QTest::newRow("another one") << 2 << "Notebook"
                                 << "05:00:00" << split << QList<qreal>{0, 0, 2}
                                 << QStringList{"Notebook"};
    QTest::newRow("one still running")
        << 3 << "Práce"
        << "01:30:00" << split << QList<qreal>{0, 0, 1.5} << QStringList{"Práce"};
    QTest::newRow("stacked by computer")
        << 4 << "Podle počítačů"
        << "14:30:00" << QStringList{"Doma", "Notebook", "Práce"} << QList<qreal>{1, 2, 1.5}
        << QStringList{"Doma", "Notebook", "Práce"};
}

void TestChartWindow::eachChoiceOfTheComputers() {
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(QString, total);
    QFETCH(QStringList, sets);
    QFETCH(QList<qreal>, today);
    QFETCH(QStringList, csvComputers);

    ChartRig rig(RunFactsFile(), std::nullopt, threeComputers());
    QComboBox* combo = rig.computers();
    QVERIFY(combo->isVisibleTo(rig.window.get()));
    QCOMPARE(combo->currentIndex(), 0); // it opens on this computer, as it looked before
    QCOMPARE(combo->count(), 5);
    QTest::mouseClick(combo, Qt::LeftButton); // chosen as the user does: popup, then item
    combo->setCurrentIndex(choice);
    combo->hidePopup();
    QCOMPARE(combo->currentText(), text);

    QCOMPARE(rig.label("lblCelkem"), total);
    QStringList legend;
    QList<qreal> lastDay;
    for (QBarSet* set : rig.sets()) {
        legend.append(set->label());
        lastDay.append(set->at(set->count() - 1));
    }
    QCOMPARE(legend, sets);
    QCOMPARE(lastDay, today);
    QCOMPARE(rig.bars().count(), 30);
    // A screen reader is told what the bars stand for under this choice.
    QCOMPARE(rig.window->findChild<QWidget*>("GrafHodin")
                 ->accessibleDescription()
                 .contains(QStringLiteral("podle počítačů")),
             text == QStringLiteral("Podle počítačů"));
    // The table follows the choice: the total of today in its second column.
    qreal hours = 0;
    for (qreal h : today)
        hours += h;
    QCOMPARE(rig.cell(0, 1), hoursText(qint64(hours * 3600)));

    const QStringList csv = rig.savedCsv();
    QVERIFY(csv.first().endsWith(QStringLiteral(";Běží;Počítač")));
    QCOMPARE(csv.size(), 1 + 30 * csvComputers.size());
    for (int i = 0; i < csvComputers.size(); ++i) {
        const QStringList block = csv.mid(1 + 30 * i, 30);
        for (const QString& line : block)
            QCOMPARE(line.section(QLatin1Char(';'), -1), csvComputers.at(i));
    }
    if (csvComputers.contains(QStringLiteral("Práce")))
        QVERIFY(csv.contains(QStringLiteral("2026-12-16;01:30:00;5400;0;0;5400;0;0;0;0;1;Práce")));
}

void TestChartWindow::followsANewReadOfTheFolder() {
    ChartRig rig(RunFactsFile(), std::nullopt, threeComputers());
    QComboBox* combo = rig.computers();
    combo->setCurrentIndex(2); // Notebook
    QCOMPARE(rig.label("lblCelkem"), QStringLiteral("05:00:00"));

    // A new computer sorts in before it, and Notebook wrote another run under a name a
    // spreadsheet would take for a formula.
    SharedComputer alfa;
    alfa.id = QStringLiteral("id-alfa");
    alfa.name = QStringLiteral("Alfa");
    rig.snapshot.computers.insert(rig.snapshot.computers.begin() + 1, alfa);
    SharedComputer& notebook = rig.snapshot.computers.at(2);
    notebook.name = QStringLiteral("=HYPERLINK(\"x\";\"<b>y</b>\")");
    notebook.runs.push_back(sharedRun(prague(12, 15, 18), prague(12, 15, 19), RunEnd::Closed));
    rig.snapshot.readAt = prague(12, 16, 10);
    emit rig.notifier.snapshotChanged();

    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->currentText(), notebook.name); // still the same computer
    QCOMPARE(rig.label("lblCelkem"), QStringLiteral("06:00:00"));
    const QStringList csv = rig.savedCsv();
    QCOMPARE(csv.at(1).section(QLatin1Char(';'), 11),
             QStringLiteral("\"'=HYPERLINK(\"\"x\"\";\"\"<b>y</b>\"\")\""));

    combo->setCurrentIndex(combo->count() - 1); // by computer: the legend shows the name as text
    QCOMPARE(rig.sets().at(2)->label(), notebook.name.toHtmlEscaped());

    // The other computers gone (the folder no longer shared): this computer alone again.
    rig.snapshot.computers.resize(1);
    rig.snapshot.readAt = prague(12, 16, 10, 1);
    emit rig.notifier.snapshotChanged();
    QVERIFY(!combo->isVisibleTo(rig.window.get()));
    QCOMPARE(rig.label("lblCelkem"), QStringLiteral("08:00:00"));
    QCOMPARE(rig.sets().size(), 3);
}

QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
