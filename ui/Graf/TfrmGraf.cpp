// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Graf/TfrmGraf.h"

#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/LocaleTexts.h"
#include "platform/TextFile.h"
#include "platform/WallClock.h"
#include "ui/Graf/TimelineView.h"

#include <QAccessibleWidget>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace {

// The choices of the period, in the order of the combo box.
const ChartPeriod kPeriods[] = {ChartPeriod::Days7, ChartPeriod::Days30, ChartPeriod::Months12,
                                ChartPeriod::Everything};
// An index into kPeriods and into the combo box's items alike, so an item added or moved in one
// must be moved in the other.
constexpr int kOpeningPeriod = 1; // the last 30 days
// The header labels in buildControls and the texts array in showValues both hold this many
// entries, in the same order.
constexpr int kTableColumns = 7;

// A category label that shows nothing. The axis takes each label once only, so the number
// is written in two characters of no width.
QString invisibleLabel(qsizetype number) {
    // The leading character keeps the label of number 0 from being empty. The binary digits
    // follow, lowest first: 5 becomes the leading U+200B, then U+200C, U+200B, U+200C. A number
    // above 0 ends in a one digit, so no two numbers give the same label.
    QString label(1, QChar(0x200B));
    for (; number > 0; number /= 2)
        label += QChar(number % 2 ? 0x200C : 0x200B);
    return label;
}

// A widget with Qt::Window is a client area to assistive technology; this one is a window.
QAccessibleInterface* grafAccessible(const QString& className, QObject* object) {
    // Qt asks an installed factory about objects of other classes too; null tells it to look
    // elsewhere. The cast holds because the class name has just been matched.
    if (className == QLatin1String("TfrmGraf"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Makes one row of the sums box. The form layout hands the label to the box as its parent, so the
// returned pointer is for setting texts and must not be deleted. The accessible name is the
// caption without the colon.
QLabel* valueLabel(QFormLayout* form, const char* name, const QString& caption) {
    auto* value = new QLabel;
    value->setObjectName(QLatin1String(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setAccessibleName(caption);
    form->addRow(caption + QLatin1Char(':'), value);
    return value;
}

} // namespace

// The inputs are moved into in_ first and days_ is built from in_, which works only while in_ is
// declared before days_ in the class. The controls must stand before readComputers runs, since it
// ends by showing the period in them.
TfrmGraf::TfrmGraf(GrafInputs inputs, QWidget* parent)
    : QWidget(parent, Qt::Window), in_(std::move(inputs)),
      days_(in_.history, in_.locale, in_.zone, in_.runFacts) {
    // The factory belongs to the whole process, so a function's static installs it with the first
    // window and later windows skip it. The comma expression is there to give the static a value.
    static const bool factoryInstalled = (QAccessible::installFactory(grafAccessible), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("frmGraf"));
    setWindowTitle(tr("Graf doby běhu"));
    buildControls();
    // The signal is looked up by name at run time, so the notifier's class need not be known here.
    // The same form of connect needs readComputers to stay declared among the slots.
    if (in_.computersNotifier)
        connect(in_.computersNotifier, SIGNAL(snapshotChanged()), this, SLOT(readComputers()));
    readComputers(); // and shows the period
}

// A bar set in the series is deleted along with it, and one outside it has no other owner. This
// body runs before the base class deletes the child widgets, so series_ can still be asked which
// sets it holds.
TfrmGraf::~TfrmGraf() {
    // The sets of the awake and asleep hours, while the computers' ones show, are ours.
    for (QBarSet* set : {awake_, asleep_, unsplit_})
        if (!series_->barSets().contains(set))
            delete set;
}

// Builds the window from top to bottom: the period row, the three tabs, the sums and the note on
// skipped lines. Widgets are made without a parent and get one when their layout or container
// takes them. The handlers are connected last, so nothing set here sets them off.
void TfrmGraf::buildControls() {
    auto* top = new QHBoxLayout;
    auto* periodCaption = new QLabel(tr("&Období:"));
    ComboBoxObdobi = new QComboBox;
    ComboBoxObdobi->setObjectName(QStringLiteral("ComboBoxObdobi"));
    ComboBoxObdobi->addItems({tr("Posledních 7 dní"), tr("Posledních 30 dní"),
                              tr("Posledních 12 měsíců"), tr("Celá historie")});
    // Chosen before currentIndexChanged is connected, so showPeriod does not run on a half-built
    // window.
    ComboBoxObdobi->setCurrentIndex(kOpeningPeriod);
    // The buddy makes the caption's shortcut letter move the focus to the combo box.
    periodCaption->setBuddy(ComboBoxObdobi);
    btnUlozitCsv = new QPushButton(tr("&Uložit CSV…"));
    btnUlozitCsv->setObjectName(QStringLiteral("btnUlozitCsv"));
    btnUlozitCsv->setToolTip(tr("Uloží dny zvoleného období jako tabulku pro "
                                "tabulkový procesor"));
    top->addWidget(periodCaption);
    top->addWidget(ComboBoxObdobi);
    buildComputers(top);
    top->addStretch();
    top->addWidget(btnUlozitCsv);

    PageControlGraf = new QTabWidget;
    PageControlGraf->setObjectName(QStringLiteral("PageControlGraf"));
    PageControlGraf->setAccessibleName(tr("Pohledy na historii"));

    CasovaOsa = new TimelineView(in_.locale);
    CasovaOsa->setObjectName(QStringLiteral("CasovaOsa"));
    CasovaOsa->setAccessibleName(tr("Časová osa běhů po dnech"));
    CasovaOsa->setAccessibleDescription(
        tr("Každý den je jeden řádek od 0 do 24 hodin. Časy běhů obsahuje záložka "
           "Tabulka dní."));
    ScrollCasovaOsa = new QScrollArea;
    ScrollCasovaOsa->setObjectName(QStringLiteral("ScrollCasovaOsa"));
    ScrollCasovaOsa->setAccessibleName(tr("Časová osa"));
    ScrollCasovaOsa->setWidget(CasovaOsa);
    ScrollCasovaOsa->setWidgetResizable(true);
    // The hour axis stays on top of what is in sight: a scroll paints the view anew.
    connect(ScrollCasovaOsa->verticalScrollBar(), &QScrollBar::valueChanged, CasovaOsa,
            qOverload<>(&QWidget::update));
    PageControlGraf->addTab(ScrollCasovaOsa, tr("Časová osa"));

    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(2, 6, 2, 2));
    chart->setBackgroundRoundness(0);
    awake_ = new QBarSet(tr("Vzhůru"));
    asleep_ = new QBarSet(tr("Spánek"));
    unsplit_ = new QBarSet(tr("Nerozlišeno (běhy z doby, kdy se spánek nezaznamenával)"));
    awake_->setColor(QColor(0x2f, 0x6f, 0xb5));
    asleep_->setColor(QColor(0x9b, 0xb8, 0xd9));
    unsplit_->setColor(QColor(0x8c, 0x8c, 0x8c));
    auto* series = series_ = new QStackedBarSeries;
    series->append({awake_, asleep_, unsplit_});
    chart->addSeries(series);
    axisX_ = new QBarCategoryAxis;
    axisX_->setGridLineVisible(false);
    axisY_ = new QValueAxis;
    axisY_->setTitleText(tr("hodiny"));
    // %g drops needless zeros: 8 hours read as 8 and not as 8.000000.
    axisY_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    // An axis can be attached only when the chart already holds both the series and the axis, so
    // these calls come after addSeries and addAxis.
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
    GrafHodin = new QChartView(chart);
    GrafHodin->setObjectName(QStringLiteral("GrafHodin"));
    GrafHodin->setRenderHint(QPainter::Antialiasing);
    GrafHodin->setAccessibleName(tr("Graf hodin běhu"));
    // The bars are worked out anew at each hover, so the tip follows the running run and the
    // chosen period. The size check comes before both kinds of tip, as the index comes from the
    // chart and not from this list.
    connect(series, &QStackedBarSeries::hovered, this, [this](bool over, int index) {
        const QList<ChartBar> bars = shown().bars(range_);
        if (!over || index >= bars.size())
            return QToolTip::hideText();
        if (byComputer())
            return QToolTip::showText(QCursor::pos(), computerBarTip(index));
        const ChartBar& bar = bars.at(index);
        QString when = shortDateText(bar.first, in_.locale);
        // A bar of one day shows one date, a longer one its first and last day.
        if (bar.last != bar.first)
            when += QStringLiteral(" – ") + shortDateText(bar.last, in_.locale);
        QToolTip::showText(
            QCursor::pos(),
            tr("%1: vzhůru %2, spánek %3")
                    .arg(when, hoursText(bar.split.awake), hoursText(bar.split.asleep)) +
                (bar.split.unsplit > 0 ? tr(", nerozlišeno %1").arg(hoursText(bar.split.unsplit))
                                       : QString()));
    });
    PageControlGraf->addTab(GrafHodin, tr("Graf hodin"));

    TabulkaDni = new QTableWidget(0, kTableColumns);
    TabulkaDni->setObjectName(QStringLiteral("TabulkaDni"));
    TabulkaDni->setAccessibleName(tr("Tabulka dní"));
    TabulkaDni->setHorizontalHeaderLabels({tr("Datum"), tr("Doba běhu"), tr("Běhy"), tr("Vzhůru"),
                                           tr("Spánek"), tr("Nerozlišeno"), tr("Ukončení běhů")});
    TabulkaDni->verticalHeader()->hide();
    TabulkaDni->horizontalHeader()->setStretchLastSection(true);
    TabulkaDni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabulkaDni->setSelectionBehavior(QAbstractItemView::SelectRows);
    PageControlGraf->addTab(TabulkaDni, tr("Tabulka dní"));

    auto* sumsBox = new QGroupBox(tr("Součty za období"));
    auto* form = new QFormLayout(sumsBox);
    lblCelkem = valueLabel(form, "lblCelkem", tr("Celkem"));
    lblDnuSBehem = valueLabel(form, "lblDnuSBehem", tr("Dnů s během"));
    lblPrumer = valueLabel(form, "lblPrumer", tr("Průměr na den s během"));
    lblNejdelsiBeh = valueLabel(form, "lblNejdelsiBeh", tr("Nejdelší běh"));
    lblNejvetsiDen = valueLabel(form, "lblNejvetsiDen", tr("Den s nejdelší dobou"));
    lblVzhuru = valueLabel(form, "lblVzhuru", tr("Vzhůru"));
    lblSpanek = valueLabel(form, "lblSpanek", tr("Spánek"));
    lblNerozliseno = valueLabel(form, "lblNerozliseno", tr("Nerozlišeno"));
    lblKonecUzivatel = valueLabel(form, "lblKonecUzivatel", tr("Běhů ukončených uživatelem"));
    lblKonecSystem = valueLabel(form, "lblKonecSystem", tr("Běhů ukončených se systémem"));
    lblKonecObnoveno =
        valueLabel(form, "lblKonecObnoveno", tr("Běhů obnovených po pádu nebo výpadku napájení"));
    lblKonecNeznamy = valueLabel(form, "lblKonecNeznamy", tr("Běhů s neznámým ukončením"));

    auto* side = new QVBoxLayout;
    side->addWidget(sumsBox);
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(PageControlGraf, 1);
    middle->addLayout(side);

    lblVynechano = new QLabel;
    lblVynechano->setObjectName(QStringLiteral("lblVynechano"));
    lblVynechano->setWordWrap(true);
    // The count comes from days_, this computer's own history, and is read once here; a later
    // change of period leaves the note as it is.
    if (days_.skippedLines() > 0)
        lblVynechano->setText(tr("Vynechané řádky historie, které nejsou záznamem běhu: %1")
                                  .arg(days_.skippedLines()));
    else
        lblVynechano->hide();

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(middle, 1);
    whole->addWidget(lblVynechano);
    resize(1000, 640);

    TimerBeh = new QTimer(this);
    TimerBeh->setObjectName(QStringLiteral("TimerBeh"));
    TimerBeh->setInterval(1000);

    // Wraps a handler so that it runs inside runGuarded with the window's dialogs. The inner
    // lambda takes the member pointer by value, because guarded itself is gone by the time a
    // signal comes. It has no parameters, so the combo's index and the button's checked state are
    // dropped. The dialogs must outlive the window's handlers.
    const auto guarded = [this](void (TfrmGraf::*handler)()) {
        return [this, handler] {
            runGuarded(*in_.dialogs, [this, handler] { (this->*handler)(); });
        };
    };
    connect(ComboBoxObdobi, &QComboBox::currentIndexChanged, this,
            guarded(&TfrmGraf::ComboBoxObdobiChange));
    connect(btnUlozitCsv, &QPushButton::clicked, this, guarded(&TfrmGraf::btnUlozitCsvClick));
    connect(TimerBeh, &QTimer::timeout, this, guarded(&TfrmGraf::TimerBehTimer));
}

// The timer runs only between a show and a hide, so the values are brought up to date at once and
// not a second later. If the date changed meanwhile, TimerBehTimer moves the whole period.
void TfrmGraf::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    TimerBehTimer(); // what went on while the window was hidden
    TimerBeh->start();
}

// While hidden, the window's own timer reads neither the clock nor the current run; showEvent
// catches up.
void TfrmGraf::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    TimerBeh->stop();
}

// Takes the clock once, so the run's end and the returned day belong to the same moment. Without a
// reader, or with a run that has no valid start, the stored run stays as it was and the day is
// still returned. Facts are optional: without them the awake and asleep fields keep their
// defaults.
QDate TfrmGraf::readCurrentRun() {
    const QDateTime now = in_.clock->now();
    if (in_.currentRun) {
        const CurrentRunReading run = in_.currentRun();
        if (run.start.isValid()) {
            HistoryRun current;
            current.start = run.start;
            current.end = now;
            current.measuredSeconds = run.measuredSeconds;
            if (run.facts) {
                current.awakeSeconds = run.facts->awakeSeconds;
                current.asleepSeconds = run.facts->asleepSeconds;
                current.asleepByDay = run.facts->asleepByDay;
            }
            setCurrentRun(current);
            // In the window's zone, as the table's days are. A tick starts its table rows from
            // this day, so a run begun on Monday evening and read on Wednesday has three days
            // refreshed.
            currentRunFirstDay_ = run.start.toTimeZone(in_.zone).date();
        }
    }
    return now.toTimeZone(in_.zone).date();
}

// The run is read first, so the newly chosen period already counts it up to now. The returned day
// is not needed, as showPeriod asks the clock itself.
void TfrmGraf::ComboBoxObdobiChange() {
    readCurrentRun();
    showPeriod();
}

// Besides the timer, showEvent and the CSV button call this to get fresh numbers. A tick on 3 May
// with a range ending on 2 May rebuilds the period; further ticks that day update values in place,
// which keeps the axis labels and the row count.
void TfrmGraf::TimerBehTimer() {
    const QDate today = readCurrentRun();
    if (today != range_.last)
        showPeriod(); // a new day: the period moves on
    else
        showValues(false);
}

// The range comes first, because the timeline and showValues both work from it. The clamp turns
// the combo's -1 for no choice into the first period. The timeline keeps the address of shown(),
// so whenever another object is to be shown, or that one is replaced, this must run again.
void TfrmGraf::showPeriod() {
    const QDate today = in_.clock->now().toTimeZone(in_.zone).date();
    range_ = shown().range(kPeriods[std::clamp(ComboBoxObdobi->currentIndex(), 0, 3)], today);
    CasovaOsa->setDays(&shown(), range_);
    showValues(true);
}

// A bar from 5 March is labelled 5.3. in a range by days, and with the short name of the month in
// a range by months.
QString TfrmGraf::barLabel(const ChartBar& bar) const {
    if (!range_.byMonth)
        return bar.first.toString(QStringLiteral("d.M."));
    return in_.locale.standaloneMonthName(bar.first.month(), QLocale::ShortFormat);
}

// With whole set, everything that depends on the range is built anew: axis labels, descriptions,
// bars and row count. Without it the labels and rows are taken to fit already and just the numbers
// are renewed, so a change of range_ or of shown() needs whole.
void TfrmGraf::showValues(bool whole) {
    const RunHistoryDays& days = shown();
    const QList<ChartBar> bars = days.bars(range_);
    if (whole) {
        // Twelve bars still get readable labels; from thirteen on all are invisible, numbered by
        // their place in the list so that they differ.
        QStringList labels;
        // More bars than labels fit under them get none: the axis title names the period
        // and what a bar stands for, each bar's tooltip and the table its day.
        for (const ChartBar& bar : bars)
            labels.append(bars.size() <= 12 ? barLabel(bar) : invisibleLabel(labels.size()));
        // Labels are appended to those already there, so the old period's must go first.
        axisX_->clear();
        axisX_->append(labels);
        axisX_->setTitleText(tr("%1 – %2 (sloupec = %3)")
                                 .arg(shortDateText(range_.first, in_.locale),
                                      shortDateText(range_.last, in_.locale),
                                      range_.byMonth ? tr("měsíc") : tr("den")));
    }
    if (whole)
        GrafHodin->setAccessibleDescription(
            byComputer()
                ? tr("Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, rozdělené "
                     "podle počítačů, každý svou barvou podle legendy. Stejná čísla obsahuje "
                     "záložka Tabulka dní.")
                : tr("Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, dole doba, "
                     "kdy byl počítač vzhůru, nad ní doba spánku. Stejná čísla obsahuje záložka "
                     "Tabulka dní."));
    // This must come before the search for the highest bar, which reads the values back from the
    // series.
    if (byComputer())
        showComputerBars(whole);
    else
        showSplitBars(bars, whole);
    // Adding up whichever sets the series holds makes this work for both kinds of bars. A set
    // shorter than the list of bars counts as zero where it has no value.
    double most = 0;
    const QList<QBarSet*> sets = series_->barSets();
    for (int i = 0; i < int(bars.size()); ++i) {
        double sum = 0;
        for (const QBarSet* set : sets)
            sum += i < set->count() ? set->at(i) : 0;
        most = std::max(most, sum);
    }
    // On a tick the axis only grows, when a bar passes its top, so the scale does not shift each
    // second; a whole refresh fits it anew. The floor of 1 keeps a range for a period without
    // runs: 0.4 hours give 0 to 1, 7.3 give 0 to 8, before the numbers are rounded to nice ones.
    if (whole || most > axisY_->max()) {
        axisY_->setRange(0, std::max(1.0, std::ceil(most)));
        axisY_->applyNiceNumbers();
    }

    // The table, newest day on top as in the timeline; a tick touches only the days of the
    // current run.
    const int rows = int(range_.dayCount());
    if (whole)
        TabulkaDni->setRowCount(rows);
    // On a tick the later of the two days wins: in a range from 1 to 30 April, a run begun on 28
    // April has three rows renewed, and one begun in March has them all. Without a known first day
    // the whole range is gone through.
    QDate from = range_.first;
    if (!whole && currentRunFirstDay_.isValid())
        from = std::max(from, currentRunFirstDay_);
    for (QDate day = from; day <= range_.last; day = day.addDays(1)) {
        // The last day gives row 0 and the first day the last row.
        const int row = int(day.daysTo(range_.last));
        const AwakeAsleep split = days.daySplit(day);
        const QString texts[kTableColumns] = {shortDateText(day, in_.locale),
                                              hoursText(days.daySeconds(day)),
                                              TimelineView::runsText(days.dayPieces(day)),
                                              hoursText(split.awake),
                                              hoursText(split.asleep),
                                              hoursText(split.unsplit),
                                              endsText(days.dayEnds(day))};
        // New rows come without items, so a missing one is made here. Later calls reuse it and
        // write only a text that differs.
        for (int column = 0; column < kTableColumns; ++column) {
            QTableWidgetItem* item = TabulkaDni->item(row, column);
            if (!item)
                TabulkaDni->setItem(row, column, new QTableWidgetItem(texts[column]));
            else if (item->text() != texts[column])
                item->setText(texts[column]);
        }
    }
    showSums();
    // The timeline reads the days through the pointer it was given, so a repaint is enough to show
    // the longer run.
    CasovaOsa->update();
}

// Fills the awake, asleep and unsplit sets with hours, 5400 seconds being 1.5. A whole call
// refills them for the new bars; a tick replaces single values.
void TfrmGraf::showSplitBars(const QList<ChartBar>& bars, bool whole) {
    const auto hours = [](qint64 seconds) {
        return seconds / 3600.0;
    };
    if (whole) {
        // Sets listed here mean that the series holds the computers' bars. Removing a set from the
        // series also deletes it, so the list is cleared right after. Appending the three own sets
        // hands them back to the series, and the destructor then leaves them alone.
        if (!computerSets_.empty()) { // the computers' bars gave way to these
            for (QBarSet* set : computerSets_)
                series_->remove(set);
            computerSets_.clear();
            series_->append({awake_, asleep_, unsplit_});
        }
        QList<qreal> awake, asleep, unsplit;
        for (const ChartBar& bar : bars) {
            awake.append(hours(bar.split.awake));
            asleep.append(hours(bar.split.asleep));
            unsplit.append(hours(bar.split.unsplit));
        }
        // The number of bars changes with the period, so the old values go before the new ones are
        // appended.
        for (QBarSet* set : {awake_, asleep_, unsplit_})
            set->remove(0, set->count());
        awake_->append(awake);
        asleep_->append(asleep);
        unsplit_->append(unsplit);
        return;
    }
    // The three sets are filled to the same length, so the count of awake_ stands for them all.
    // The bound keeps a tick within the bars that the last whole call made.
    for (int i = 0; i < bars.size() && i < awake_->count(); ++i) {
        const AwakeAsleep& split = bars.at(i).split;
        const std::pair<QBarSet*, qint64> parts[] = {
            {awake_, split.awake}, {asleep_, split.asleep}, {unsplit_, split.unsplit}};
        for (const auto& [set, seconds] : parts)
            if (set->at(i) != hours(seconds))
                set->replace(i, hours(seconds));
    }
}

// Sums the whole range on each call, ticks included. The dash stands where there is nothing to
// name: no day with a run, no longest run, no busiest day. Plain totals show their zero instead.
void TfrmGraf::showSums() {
    const PeriodSums sums = shown().sums(range_);
    static const QString none = QStringLiteral("–");
    lblCelkem->setText(hoursText(sums.totalSeconds));
    lblDnuSBehem->setText(QString::number(sums.daysWithRun));
    lblPrumer->setText(sums.daysWithRun > 0 ? hoursText(sums.averageSeconds) : none);
    // Converted before the validity check below; the result is used only when the start is valid.
    // The zone matches the one by which the days are divided.
    const QDateTime longestStart = sums.longestRunStart.toTimeZone(in_.zone);
    lblNejdelsiBeh->setText(sums.longestRunStart.isValid()
                                ? tr("%1\nod %2 %3")
                                      .arg(hoursText(sums.longestRunSeconds),
                                           shortDateText(longestStart.date(), in_.locale),
                                           longTimeText(longestStart.time(), in_.locale))
                                : none);
    lblVzhuru->setText(hoursText(sums.split.awake));
    lblSpanek->setText(hoursText(sums.split.asleep));
    lblNerozliseno->setText(hoursText(sums.split.unsplit));
    // A run still going has its own count, ends.running, which none of these four labels shows;
    // the table's last column does.
    lblKonecUzivatel->setText(QString::number(sums.ends.closed));
    lblKonecSystem->setText(QString::number(sums.ends.systemEnd));
    lblKonecObnoveno->setText(QString::number(sums.ends.recovered));
    lblKonecNeznamy->setText(QString::number(sums.ends.unknown));
    lblNejvetsiDen->setText(
        sums.busiestDay.isValid()
            ? QStringLiteral("%1\n%2").arg(shortDateText(sums.busiestDay, in_.locale),
                                           hoursText(sums.busiestDaySeconds))
            : none);
}

// Joins the counts above zero in a fixed order, unknown ends last. With closed 2, unknown 1 and
// the others 0, the text has two parts, the second being 1× neznámo.
QString TfrmGraf::endsText(const RunEnds& ends) {
    QStringList parts;
    const std::pair<int, RunEnd> counts[] = {{ends.closed, RunEnd::Closed},
                                             {ends.systemEnd, RunEnd::SystemEnd},
                                             {ends.recovered, RunEnd::Recovered},
                                             {ends.running, RunEnd::Running}};
    for (const auto& [count, end] : counts)
        if (count > 0)
            parts.append(tr("%1× %2").arg(count).arg(runEndText(end)));
    if (ends.unknown > 0)
        parts.append(tr("%1× neznámo").arg(ends.unknown));
    return parts.join(QStringLiteral(", "));
}

void TfrmGraf::btnUlozitCsvClick() {
    // This may also move the range to a new day, so it comes before the file name is made from the
    // range's dates.
    TimerBehTimer(); // the table as it stands now
    const QString proposed = QDir::homePath() + QStringLiteral("/doba-behu-%1_%2.csv")
                                                    .arg(range_.first.toString(Qt::ISODate),
                                                         range_.last.toString(Qt::ISODate));
    const QString path =
        in_.dialogs->saveFile({tr("Uložit CSV"), proposed, tr("Soubory CSV (*.csv)|*.csv")});
    // An empty path means that no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    // The byte-order mark tells spreadsheet programs that the file is UTF-8.
    QByteArray bytes("\xef\xbb\xbf");
    // Each line, the last included, ends in CR LF, the usual line end of CSV files.
    for (const QString& line : csvLines())
        bytes += line.toUtf8() + "\r\n";
    TextFile::writeBytes(path, bytes);
}
