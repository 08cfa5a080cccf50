// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TfrmHlavni, the main window: six tabs (clock, stopwatch, alarm, shutdown timer, run
// history, settings), the menu bar and the tray icon. It shows a TempikSession: what the
// user does goes to the session as a request, and what the session says by its signals the
// controls show. The state, the timers, the clock and the files are the session's.
//
// Handlers are split by tab into the HlavniXxx.cpp files beside this one. Every handler runs
// inside runGuarded, so an error it does not catch shows the standard error box.

#include "app/TempikSession.h"
#include "platform/Dialogs.h"
#include "platform/PictureLoader.h"
#include "ui/Hlavni/HlavniServices.h"
#include "ui/Hlavni/ScheduleControls.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class ClockFaceView;
class ClickableImage;
class RadioGroup;
class TTrayIkona;
class TfrmOAplikaci;
class TfrmStopky;

class TfrmHlavni : public QMainWindow, private SessionShell {
    Q_OBJECT
public:
    // Builds the tray icon and its menu and becomes the session's shell; the session's
    // start then puts the icon up. The tabs and the menu bar are built when the window
    // first shows.
    TfrmHlavni(TempikSession& session, HlavniServices services, QWidget* parent = nullptr);
    ~TfrmHlavni() override;

    // Builds the tabs and the menu bar now, if they are not built yet, and puts into them
    // what the session holds. Showing the window does it by itself.
    void buildWindow();
    bool isWindowBuilt() const { return windowBuilt_; }
    void setVisible(bool visible) override;

    // The other two windows, created after this one.
    void setForms(TfrmOAplikaci* about, TfrmStopky* stopky);

    // Stores the entry dialog's line (new at the top or in place of the edited one) and
    // writes Stopky.txt; throws TempikError when the file cannot be written.
    void storeStopkyEntry(const QString& line);

signals:
    // buildWindow() has built the tabs.
    void windowBuilt();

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
    QLabel* lblDobaSpanku = nullptr;
    QLabel* lblSpanku = nullptr;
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
    QListView* LBoxHistorie = nullptr;

    // "Nastavení"
    QGroupBox* GBAutoSpousteni = nullptr;
    QPushButton* btnPridejDoReg = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* btnOdebratZReg = nullptr;
    QLabel* Label10 = nullptr;
    QGroupBox* GBZavirani = nullptr;
    QCheckBox* CheckBoxZavirani = nullptr;
    QGroupBox* GBDobaBehu = nullptr;
    QCheckBox* CheckBoxSpanek = nullptr;
    QGroupBox* GBSdileni = nullptr;
    QPushButton* btnSdilenaSlozka = nullptr;
    QPushButton* btnNesdilet = nullptr;
    QLabel* lblSdilenaSlozka = nullptr; // the shared folder, or that none is shared
    QLineEdit* EditNazevPocitace = nullptr;

    // Components without a place on screen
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
    // ---- handlers, bound to their controls and menus by bindShell() and bindControls() --
    void putUpPictures();
    void Image1Click();
    void btnStopkyClick();
    void btnStopkyResetClick();
    void BitBtnSaveClick();
    void lbxStopkyClick();
    void btnUpravitClick();
    void btnSmazatClick();
    void btnSmazatVseClick();
    void btnNacistClick();
    void RGroupAlarmClick();
    void btnZmenitMelodiiClick();
    void btnAlarmClick();
    void RGroupVypnoutClick();
    void btnVypnoutClick();
    void ZrusitVypnuti1Click();
    void btnPridejDoRegClick();
    void btnOdebratZRegClick();
    void btnSdilenaSlozkaClick();
    void btnNesdiletClick();
    void EditNazevPocitaceExit();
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
    void buildSdileni(); // HlavniSdileni.cpp
    void bindSdileni();
    void buildMenus();
    void buildTrayMenu();
    void bindShell();
    void bindSession();
    void bindControls();
    void showStartState();
    void guarded(void (TfrmHlavni::*handler)());

    // ---- what the session says ------------------------------------------------------
    void present(WindowPresence::State state, TempikSession::PresentAs as);
    void showClock();
    void showAsleep();
    void drawFace();
    void showUp();
    void askForTheFocus();
    void showStopwatch();
    void showSavedTimeStored(int row, bool inserted);
    void showSavedTimeRemoved(int row);
    void showSavedTimesCleared();
    void setSelectionButtonsEnabled(bool enabled);
    void showAlarm();
    void showAlarmFired();
    void showShutdown();
    void showShutdownAlert(const QString& text);
    void showPick(const ScheduleControls& controls, const SchedulePick& pick);
    void showSetting(AppSettings::Key key);
    void showSharing();

    // ---- the session's shell ----------------------------------------------------------
    bool windowShown() const override;
    bool windowMinimised() const override;
    bool trayAvailable() const override;
    bool iconShown() const override;
    bool tipKeptByTray() const override;
    bool tipShowing() const override;

    // ---- the view's own state -------------------------------------------------------
    TempikSession& session_;
    HlavniServices services_;
    OpenFileRequest OpenPictureDlgSkin;
    OpenFileRequest OpenDlgMelodie;
    ScheduleControls alarmControls_;
    ScheduleControls shutdownControls_;
    TfrmOAplikaci* frmOAplikaci = nullptr;
    TfrmStopky* frmStopky = nullptr;
    // The chart window, made by its module when first asked for and deleted when closed.
    QPointer<QWidget> frmGraf;
    bool presenting_ = false;   // present() shows or hides the window
    bool picturesUp_ = false;   // the window's and the icon's pictures, once the icon docks
    bool windowBuilt_ = false;  // the tabs and the menu bar, built at the first showing
    bool labelsSized_ = false;  // labels take the size of their texts at the first showing
    PictureCache skinPictures_; // the clock face's skin
};
