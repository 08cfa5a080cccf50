// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TfrmGraf, the window "Graf doby běhu": the run history as a timeline of days, the hours
// per day (or month) as a bar chart, the same numbers as a table of days for a screen
// reader, the sums of the chosen period, and the period's table saved for a spreadsheet.
// The numbers come from RunHistoryDays; the window reads the history lines it is handed once,
// and follows the current run once a second while it shows. The window and Qt Charts live in
// the chart module; the program makes the window through ui/Graf/GrafWindowLoader.h.

#include "app/RunHistoryDays.h"
#include "ui/Graf/GrafInputs.h"

#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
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

private:
    // ---- controls; tests find them by these names ----
    QComboBox* ComboBoxObdobi = nullptr;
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
    QBarCategoryAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;

    void buildControls();
    void ComboBoxObdobiChange();
    void btnUlozitCsvClick();
    void TimerBehTimer();

    // The current run as it stands now; the day of today.
    QDate readCurrentRun();
    // Everything for the chosen period anew.
    void showPeriod();
    // The numbers that the current run changes: bars, the table's rows, the sums.
    void showValues(bool whole);
    void showSums();
    QString barLabel(const ChartBar& bar) const;
    // How the runs of a day ended, in words; empty without any.
    static QString endsText(const RunEnds& ends);

    GrafInputs in_;
    RunHistoryDays days_;
    PeriodRange range_;
    QDate currentRunFirstDay_;
};
