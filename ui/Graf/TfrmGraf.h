// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TfrmGraf, the window "Graf doby běhu": the run history as a timeline of days, the hours
// per day (or month) as a bar chart, the same numbers as a table of days for a screen
// reader, the sums of the chosen period, and the period's table saved for a spreadsheet.
// The numbers come from RunHistoryDays; the window reads the history lines it is handed once,
// and follows the current run once a second while it shows. The window and Qt Charts live in
// the chart module; the program makes the window through ui/Graf/GrafWindowLoader.h.
// Where other computers share a folder with this one, a choice shows this computer, all of
// them summed, each one, or the bars stacked by computer (GrafComputers.cpp).

#include "app/RunHistoryDays.h"
#include "ui/Graf/GrafInputs.h"

#include <QWidget>

#include <optional>
#include <vector>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedBarSeries;
class QTabWidget;
class QTableWidget;
class QTimer;
class QValueAxis;
class TimelineView;

class TfrmGraf : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGraf(GrafInputs inputs, QWidget* parent = nullptr);
    ~TfrmGraf() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    // The shared folder was read anew.
    void readComputers();

private:
    // ---- controls; tests find them by these names ----
    QComboBox* ComboBoxObdobi = nullptr;
    QLabel* lblPocitace = nullptr;
    QComboBox* ComboBoxPocitace = nullptr; // only where other computers share the folder
    QPushButton* btnUlozitCsv = nullptr;
    QTabWidget* PageControlGraf = nullptr;
    QScrollArea* ScrollCasovaOsa = nullptr;
    TimelineView* CasovaOsa = nullptr;
    QChartView* GrafHodin = nullptr;
    QTableWidget* TabulkaDni = nullptr;
    QLabel* lblCelkem = nullptr;
    QLabel* lblDnuSBehem = nullptr;
    QLabel* lblPrumer = nullptr;
    QLabel* lblNejdelsiBeh = nullptr;
    QLabel* lblNejvetsiDen = nullptr;
    QLabel* lblVzhuru = nullptr;
    QLabel* lblSpanek = nullptr;
    QLabel* lblNerozliseno = nullptr;
    QLabel* lblKonecUzivatel = nullptr;
    QLabel* lblKonecSystem = nullptr;
    QLabel* lblKonecObnoveno = nullptr;
    QLabel* lblKonecNeznamy = nullptr;
    QLabel* lblVynechano = nullptr;
    QTimer* TimerBeh = nullptr;

    // The hours of each bar, stacked: awake, asleep, and those of runs not split.
    QBarSet* awake_ = nullptr;
    QBarSet* asleep_ = nullptr;
    QBarSet* unsplit_ = nullptr;
    QStackedBarSeries* series_ = nullptr;
    std::vector<QBarSet*> computerSets_; // stacked by computer: this one first
    QBarCategoryAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;

    void buildControls();
    void buildComputers(QLayout* top);
    void ComboBoxObdobiChange();
    void btnUlozitCsvClick();
    void TimerBehTimer();

    // The current run as it stands now; the day of today.
    QDate readCurrentRun();
    // Everything for the chosen period anew.
    void showPeriod();
    // The numbers that the current run changes: bars, the table's rows, the sums.
    void showValues(bool whole);
    void showSplitBars(const QList<ChartBar>& bars, bool whole);
    void showSums();
    QString barLabel(const ChartBar& bar) const;

    // ---- the computers (GrafComputers.cpp) ----
    // What the period, the timeline, the table and the sums show: this computer, one of
    // the others, or all of them.
    const RunHistoryDays& shown() const;
    bool byComputer() const;
    // The bars of each computer, one set each, for "Podle počítačů".
    void showComputerBars(bool whole);
    QString computerBarTip(int index) const;
    // The period's table for the CSV, with the computer's name on each line where others
    // share the folder.
    QStringList csvLines() const;
    void setCurrentRun(const HistoryRun& current);
    // How the runs of a day ended, in words; empty without any.
    static QString endsText(const RunEnds& ends);

    GrafInputs in_;
    RunHistoryDays days_;
    PeriodRange range_;
    QDate currentRunFirstDay_;

    struct OtherComputer {
        QString id;
        QString name;
        RunHistoryDays days;
    };
    QString thisName_;
    std::vector<OtherComputer> others_;     // empty: nothing shared
    std::optional<RunHistoryDays> allDays_; // this computer and the others
    QDateTime computersReadAt_;
};
