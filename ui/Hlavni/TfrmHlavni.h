// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TfrmHlavni, the main window: six tabs (clock, stopwatch, alarm, shutdown timer, run
// history, settings), the menu bar, five timers and the tray icon. The window only binds
// controls to handlers; the arithmetic, formats and files live in the core library.
//
// Handlers are split by tab into the HlavniXxx.cpp files beside this one. Every handler runs
// inside runGuarded, so an error it does not catch shows the standard error box.

#include "app/DataFiles.h"
#include "app/RunMeter.h"
#include "app/TrayTip.h"
#include "app/WindowPresence.h"
#include "platform/Dialogs.h"
#include "platform/PictureLoader.h"
#include "schedule/AlarmMelody.h"
#include "schedule/ShutdownWarning.h"
#include "stopwatch/SavedTimesList.h"
#include "stopwatch/StopwatchEngine.h"
#include "ui/Hlavni/HlavniServices.h"
#include "ui/Hlavni/ScheduleControls.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QTimer;
class QToolButton;
class ClockFaceView;
class ClickableImage;
class RadioGroup;
class TTrayIkona;
class TfrmOAplikaci;
class TfrmStopky;

class TfrmHlavni : public QMainWindow {
    Q_OBJECT
public:
    // Builds the tray icon, its menu and the timers, and runs the start-up sequence
    // FormCreate. The tabs and the menu bar are built when the window first shows.
    explicit TfrmHlavni(HlavniServices services, QWidget* parent = nullptr);
    ~TfrmHlavni() override;

    // Builds the tabs and the menu bar now, if they are not built yet, and puts into them
    // what start-up read. Showing the window does it by itself.
    void buildWindow();
    bool isWindowBuilt() const { return windowBuilt_; }
    void setVisible(bool visible) override;

    // The other two windows, created after this one.
    void setForms(TfrmOAplikaci* about, TfrmStopky* stopky);

    // False when start-up found the data folder unusable; the program then ends.
    bool startupSucceeded() const { return startupOk_; }

    // The system asks the program to close (session end, signal): always allowed. `how` is
    // how the run ends: with the system, or closed by the user (tempik --quit).
    void systemCloseRequest(RunEnd how = RunEnd::SystemEnd);
    // The computer is about to sleep: the run so far goes onto the disk now.
    void keepRunBeforeSleep();

    // Another start on the same data folder asks for the window: it comes to the front on
    // the tab it shows.
    void bringToFront();

    // The run meter the clock tick steps: what the window and the tray tip show.
    const RunMeter& runMeter() const { return meter_; }

    // Whether a close now ends the program: while the window is hidden in the tray and once
    // the user chose to quit. While it shows, a close only hides it, unless the option to
    // hide on closing is off.
    bool closeAllowed() const { return presence_.closeAllowed(); }

    // Stores the entry dialog's line (new at the top or in place of the edited one) and
    // writes Stopky.txt; throws TempikError when the file cannot be written.
    void storeStopkyEntry(const QString& line);

signals:
    // buildWindow() has built the tabs.
    void windowBuilt();
    // An allowed close has saved the run and closed the window: the program ends.
    void programEnded();

private:
    // ---- controls, named as in the window's design; tests find them by these names -----
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* Stopky = nullptr;
    QWidget* Alarm = nullptr;
    QWidget* Vypnout = nullptr;
    QWidget* Historie = nullptr;
    QWidget* Nastaveni = nullptr;

    // "Hodiny"
    QFrame* PanelHodiny = nullptr;
    ClockFaceView* Image = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblSpusteneWin = nullptr;
    QLabel* lblDobaSpustenychWin = nullptr;
    QLabel* lblCelkemBeziWin = nullptr;
    QLabel* lblSpustenehoPC = nullptr;
    ClickableImage* Image1 = nullptr;
    QCalendarWidget* MonthCalendar = nullptr;

    // "Stopky"
    QFrame* PanelStopky = nullptr;
    QLabel* lblH = nullptr;
    QLabel* lblM = nullptr;
    QLabel* lblSMS = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtnSave = nullptr;
    QPushButton* btnStopky = nullptr;
    QListWidget* lbxStopky = nullptr;
    QPushButton* btnUpravit = nullptr;
    QPushButton* btnSmazat = nullptr;
    QPushButton* btnSmazatVse = nullptr;
    QPushButton* btnStopkyReset = nullptr;
    QPushButton* btnNacist = nullptr;

    // "Alarm"
    RadioGroup* RGroupAlarm = nullptr;
    QWidget* MediaPlayer1 = nullptr; // the hidden button bar; the sound is services_.player
    QCheckBox* CheckBoxPouzitMelodii = nullptr;
    QPushButton* btnZmenitMelodii = nullptr;
    QDateEdit* DateTimePicker3 = nullptr;
    QPushButton* btnAlarm = nullptr;
    QTimeEdit* DateTimePicker4 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* lblMelodie = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lblDoAlarmu = nullptr;

    // "Vypínač PC"
    QDateEdit* DateTimePicker1 = nullptr;
    RadioGroup* RGroupVypnout = nullptr;
    QCheckBox* CheckBoxJisteneVyp = nullptr;
    QTimeEdit* DateTimePicker2 = nullptr;
    QComboBox* ComboBoxVyberVyp = nullptr;
    QPushButton* btnVypnout = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* lblDoVypnuti = nullptr;
    QLabel* Label9 = nullptr;

    // "Historie spuštění programu"
    QLabel* Label5 = nullptr;
    QListWidget* LBoxHistorie = nullptr;

    // "Nastavení"
    QGroupBox* GBAutoSpousteni = nullptr;
    QPushButton* btnPridejDoReg = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* btnOdebratZReg = nullptr;
    QLabel* Label10 = nullptr;
    QGroupBox* GBZavirani = nullptr;
    QCheckBox* CheckBoxZavirani = nullptr;

    // Components without a place on screen
    QTimer* TimerHodiny = nullptr;
    QTimer* TimerStopky = nullptr;
    QTimer* TimerAlarm = nullptr;
    QTimer* TimerVypnout = nullptr;
    QTimer* TimerBeh = nullptr; // the run's checkpoint while the clock tick sleeps
    TTrayIkona* TrayIkona1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* Soubor1 = nullptr;
    QAction* GrafDobyBehu1 = nullptr; // also in the history list's context menu
    QAction* Skrt1 = nullptr;
    QAction* Konec1 = nullptr;
    QMenu* Napoveda = nullptr;
    QAction* Npovdakprogramu1 = nullptr;
    QAction* Oaplikaci1 = nullptr;
    QAction* Zobrazit1 = nullptr;
    QAction* ZrusitVypnuti1 = nullptr; // in the tray menu only while the shutdown timer runs
    QAction* Konec2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // ---- handlers, bound to their controls, menus and timers by bindHandlers() -------
    void FormCreate();
    void putUpPictures();
    bool FormCloseQuery();
    void Image1Click();
    void btnStopkyClick();
    void btnStopkyResetClick();
    void TimerStopkyTimer();
    void BitBtnSaveClick();
    void lbxStopkyClick();
    void btnUpravitClick();
    void btnSmazatClick();
    void btnSmazatVseClick();
    void btnNacistClick();
    void RGroupAlarmClick();
    void btnZmenitMelodiiClick();
    void btnAlarmClick();
    void measureAlarm(const QDate& today);
    void RGroupVypnoutClick();
    void btnVypnoutClick();
    void measureShutdown(const QDate& today);
    void ZrusitVypnuti1Click();
    void btnPridejDoRegClick();
    void btnOdebratZRegClick();
    void GrafDobyBehu1Click();
    void Npovdakprogramu1Click();
    void Oaplikaci1Click();
    void Skrt1Click();
    void Konec1Click();
    void Zobrazit1Click();
    void Konec2Click();
    void TrayIkona1Click();

    void buildShell();
    void buildControls();
    void buildHodiny();
    void buildStopky();
    void buildAlarm();
    void buildVypnout();
    void buildHistorie();
    void buildNastaveni();
    void buildMenus();
    void buildTrayMenu();
    void bindShell();
    void bindControls();
    void showStartState();
    QStringList historyLines() const;
    void addHistoryLine(const QString& line);
    void guarded(void (TfrmHlavni::*handler)());

    // What woke the program: the run's checkpoint alone only steps the count; everything
    // else (the clock's, the alarm's and the shutdown timer's timers, a set of the wall
    // clock, a resume, the tip asked for, the window shown) runs the clock's tick.
    enum class WakeSource { Clock, Checkpoint };
    void wake(WakeSource source = WakeSource::Clock);
    void wakeGuarded(WakeSource source);
    bool clockWatched() const;
    TipRefresh tipRefresh() const;
    void arm(const QDateTime& now);
    void runTimeStep(const QDateTime& now);
    void showRunTip();
    void showClock();
    void drawFace();
    void exitSave();
    // How the window shows for a state that shows it: as it is (the window was shown or
    // hidden elsewhere, only the state follows), normally, or minimised in the taskbar.
    enum class PresentAs { Normal, Minimised, AsItIs };
    void present(WindowPresence::State next, PresentAs as = PresentAs::Normal);
    void showUp();
    void hideToTray();
    void showFromTray();
    void trayCameOrWent(bool available);
    void askForTheFocus();
    void setSelectionButtonsEnabled(bool enabled);
    void showStopwatchReading();
    void showStopwatchButton();
    void stopwatchDisplayFollows(bool windowShown);
    void fireAlarm();
    void prepareMelody();
    void fireShutdown();
    void updateShutdownWarning(const TimeLeft& left);
    void endShutdownWarning();
    void shutdownWarningUnavailable();

    // ---- state of the main window's unit ------------------------------------------------
    OpenFileRequest OpenPictureDlgSkin;
    OpenFileRequest OpenDlgMelodie;
    QString SkinFile;
    QString MelodyFile;
    QString FirstRunFlag;
    QString LastDateText;
    QDate dateOfTodayText_; // the date todayText_ was made for
    QString todayText_;     // its short date text
    QDateTime StartTime;    // the present of the start, which the clock and pickers first show
    TimeOfDay Now;          // NowHour, NowMinute, NowSecond: the time of day the clock tick decoded

    StopwatchEngine stopwatch;
    SavedTimesList savedTimes_; // the saved times' list, which lbxStopky mirrors

    HlavniServices services_;
    ScheduledAction alarm_;
    AlarmMelody alarmMelody_{services_.player};
    ScheduledAction shutdown_;
    RunMeter meter_;
    ScheduleControls alarmControls_;
    ScheduleControls shutdownControls_;
    TfrmOAplikaci* frmOAplikaci = nullptr;
    TfrmStopky* frmStopky = nullptr;
    // The chart window, made by its module when first asked for and deleted when closed.
    QPointer<QWidget> frmGraf;
    bool startupOk_ = true;
    bool minimiseBound_ = false; // the first clock tick binds minimising to Skrt1Click
    bool inTick_ = false;
    bool exitSaved_ = false; // a run is saved once: one run, one history line
    bool systemClosing_ = false;
    RunEnd closingEnd_ = RunEnd::SystemEnd; // how a close the system asks for ends the run
    WindowPresence presence_;
    bool presenting_ = false;     // present() shows or hides the window
    bool windowBuilt_ = false;    // the tabs and the menu bar, built at the first showing
    bool labelsSized_ = false;    // labels take the size of their texts at the first showing
    ShutdownWarning shutdownWarning_;
    PictureCache skinPictures_;            // the clock face's skin
    std::unique_ptr<DataFiles> dataFiles_; // the data folder's files, from start-up
    // The lines start-up read for the lists, kept until the window is built and shows them.
    QStringList startHistory_;
};
