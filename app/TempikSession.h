// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// TempikSession runs Tempik: it owns the data folder's files, the options, the run history,
// the run meter, the stopwatch and its saved times, the alarm and the shutdown timer, where
// the window is, and the timers with their one door, wake(). The user's and the system's
// requests come in as calls; what happened goes out as signals, which the window and the
// tray icon show. It needs no window: without one it asks a SessionShell that says so.

#include "app/AppSettings.h"
#include "app/DataFiles.h"
#include "app/RunHistoryModel.h"
#include "app/RunMeter.h"
#include "app/SharedFolder.h"
#include "app/TrayTip.h"
#include "app/WindowPresence.h"
#include "platform/InstanceRequest.h"
#include "schedule/AlarmMelody.h"
#include "schedule/ScheduledAction.h"
#include "schedule/ShutdownWarning.h"
#include "stopwatch/SavedTimesList.h"
#include "stopwatch/StopwatchEngine.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>

#include <memory>

class ClockJumps;
class DesktopNotifier;
class DesktopOpener;
class Dialogs;
class MediaPlayer;
class QTimer;
class SessionControl;
class TickSource;
class WallClock;

// The system's services the session works with, handed in so tests can replace them.
struct SessionServices {
    TickSource* ticks = nullptr;
    WallClock* clock = nullptr;
    ClockJumps* clockJumps = nullptr; // sets of the wall clock, wake-ups; may be null
    Dialogs* dialogs = nullptr;
    MediaPlayer* player = nullptr;
    SessionControl* session = nullptr;
    DesktopOpener* opener = nullptr;
    DesktopNotifier* notifier = nullptr;
    QString executable; // full path of the running executable; the data folder lies beside it
    QLocale locale;
    // This computer's machine id, of which the shared folder's identity keeps a hash.
    QString machineIdFile = QStringLiteral("/etc/machine-id");
};

// What the session asks of whatever shows it: the window and the tray icon.
class SessionShell {
public:
    virtual ~SessionShell() = default;
    virtual bool windowShown() const = 0;
    virtual bool windowMinimised() const = 0;
    virtual bool trayAvailable() const = 0;
    virtual bool iconShown() const = 0;
    virtual bool tipKeptByTray() const = 0; // a StatusNotifier host keeps a copy of the tip
    virtual bool tipShowing() const = 0;    // the tip drawn here shows now
};

class TempikSession : public QObject {
    Q_OBJECT
public:
    // How the window shows for a state that shows it: as it is (the window was shown or
    // hidden elsewhere, only the state follows), normally, or minimised in the taskbar.
    enum class PresentAs { Normal, Minimised, AsItIs };
    Q_ENUM(PresentAs)

    explicit TempikSession(SessionServices services, QObject* parent = nullptr);
    ~TempikSession() override;

    // The window and its tray icon, before start(); null when nothing shows the session.
    void setShell(SessionShell* shell);
    // The start-up sequence: hidden in the tray, the files read and the run kept in its
    // checkpoint, then start-up's notices in their order.
    void start();
    // False when start-up found the data folder unusable; the program then ends.
    bool startupSucceeded() const { return startupOk_; }

    AppSettings& settings() { return settings_; }
    const AppSettings& settings() const { return settings_; }
    RunHistoryModel& history() { return history_; }
    const RunMeter& runMeter() const { return meter_; }
    const StopwatchEngine& stopwatch() const { return stopwatch_; }
    const SavedTimesList& savedTimes() const { return savedTimes_; }
    const ScheduledAction& alarm() const { return alarm_; }
    const ScheduledAction& shutdown() const { return shutdown_; }
    const WindowPresence& presence() const { return presence_; }
    bool clockHasTicked() const { return clockTicked_; }
    // The time of day the last tick read, and the local time of the start.
    TimeOfDay now() const { return now_; }
    QDateTime startedAt() const { return startTime_; }
    // The wall clock now, for what a request shows at once (a picker's first value).
    QDateTime currentTime() const;
    const QLocale& locale() const { return services_.locale; }
    WallClock* clock() const { return services_.clock; }
    QString skinsFolder() const;
    // Each run's time awake and asleep and how it ended (HistorieBehu.txt).
    const RunFactsFile& runFacts() const { return dataFiles_->runFacts(); }
    QString shippedFolder() const;
    // The shared folder of all the user's computers (not shared by default).
    SharedFolder& sharedFolder() { return *shared_; }
    const SharedFolder& sharedFolder() const { return *shared_; }

    // ---- requests of the user ----------------------------------------------------------
    void toggleStopwatch();
    void resetStopwatch();
    // Loads a saved time into the stopwatch; false (and a box) when its text is no time.
    bool loadSavedTime(int row);
    // The stopwatch's display is seen: its tick runs only then.
    void setStopwatchSeen(bool seen);
    // The entry dialog opens for a new time or to edit `row`; false when there is no row.
    void beginNewSavedTime();
    bool beginEditSavedTime(int row);
    // Stores the entry dialog's line and writes Stopky.txt; TempikError when it cannot.
    void storeSavedTime(const QString& line);
    void removeSavedTime(int row);
    void clearSavedTimes();
    void setSavedTimeSelected(bool selected);

    ScheduledAction::Press pressAlarm(const SchedulePick& pick);
    void chooseMelody(const QString& file);
    ScheduledAction::Press pressShutdown(const SchedulePick& pick);
    // "Zrušit vypnutí" in the tray menu and "Zrušit" in the notice: the press that cancels.
    void cancelShutdown();
    void cancelAlarm();
    // What the tab's pickers held at the last press, or what a command set.
    const SchedulePick& alarmPick() const { return lastAlarmPick_; }
    const SchedulePick& shutdownPick() const { return lastShutdownPick_; }

    // ---- requests from the terminal (tempik --alarm, --shutdown-in, --status, ...) --------
    // Armed as a press of the tab arms it, an armed one replaced: at the next `time` of day
    // (today or tomorrow), or after the countdown `time`.
    void alarmByCommand(bool countdown, const QTime& time);
    void shutdownByCommand(bool countdown, const QTime& time, ShutdownAction action);
    // The program's state now, for tempik --status.
    InstanceStatus status();

    void addAutostart();
    void removeAutostart();
    void openHelp();

    void hideToTray();
    void showFromTray();
    // The user chose to end the program: a close now goes through.
    void quitChosen();
    // The window is being closed: hides it to the tray, or saves the run and ends the
    // program. True when the program ends.
    bool closeRequested();

    // ---- requests of the system --------------------------------------------------------
    // The system asks the program to close (session end, signal): always allowed. `how` is
    // how the run ends: with the system, or closed by the user (tempik --quit).
    void systemCloseRequest(RunEnd how = RunEnd::SystemEnd);
    // The computer is about to sleep: the run so far goes onto the disk now.
    void keepRunBeforeSleep();
    // Another start on the same data folder asks for the window.
    void bringToFront();
    void trayCameOrWent(bool available);
    // The tray asks for the tip, the wall clock was set: everything current at once.
    void wakeNow();
    // The window was shown or hidden by a plain show() or hide() from elsewhere.
    void windowShownElsewhere();
    void windowHiddenElsewhere();

signals:
    // A new second was read; what shows the clock draws it.
    void secondTicked();
    void dateChanged(const QDate& date);
    void tipChanged(const QString& text);
    void trayMessage(const QString& title, const QString& text);
    // The window and the tray icon take the look of `state`.
    void presenceChanged(WindowPresence::State state, TempikSession::PresentAs as);
    // A tray that came takes the window out of the taskbar.
    void unminimiseWindow();
    void firstRunShown();
    void stopwatchChanged();
    // The saved times' list changed at `row`: a line stored there (new, or in place of the
    // one edited), a line removed, or all of them.
    void savedTimeStored(int row, bool inserted);
    void savedTimeRemoved(int row);
    void savedTimesCleared();
    // The alarm or the shutdown timer was armed, cancelled or fired; or only its time left
    // changed at a tick.
    void alarmChanged();
    void alarmLeftChanged();
    void alarmFired();
    void shutdownChanged();
    void shutdownLeftChanged();
    // A command set the alarm's or the shutdown timer's pickers: the tab shows them.
    void alarmPicked();
    void shutdownPicked();
    // The shutdown's warning could not be shown outside the window: the window warns.
    void shutdownAlert(const QString& text);
    // An allowed close saved the run: the program ends.
    void programEnded();

private:
    enum class WakeSource { Clock, Checkpoint };
    void wake(WakeSource source = WakeSource::Clock);
    void wakeGuarded(WakeSource source);
    bool clockWatched() const;
    TipRefresh tipRefresh() const;
    void arm(const QDateTime& now);
    void runTimeStep(const QDateTime& now);
    void showRunTip();
    void present(WindowPresence::State next, PresentAs as = PresentAs::Normal);
    void stopwatchTick();
    void measureAlarm(const QDate& today);
    void fireAlarm();
    void prepareMelody();
    void measureShutdown(const QDate& today);
    void fireShutdown();
    void updateShutdownWarning(const TimeLeft& left, const TickReading& ticks);
    void endShutdownWarning();
    void shutdownWarningUnavailable();
    void exitSave();
    void publishShared(bool withHistory);

    SessionServices services_;
    SessionShell* shell_ = nullptr;
    AppSettings settings_;
    RunHistoryModel history_;
    RunMeter meter_;
    StopwatchEngine stopwatch_;
    SavedTimesList savedTimes_;
    ScheduledAction alarm_;
    AlarmMelody alarmMelody_;
    ScheduledAction shutdown_;
    ShutdownWarning shutdownWarning_;
    WindowPresence presence_;
    std::unique_ptr<DataFiles> dataFiles_;
    SharedFolder* shared_ = nullptr;
    QDateTime sharedPublishedAt_;

    // The clock and the timers that act on its seconds are armed for the start of a
    // second each time (see arm): precise, so that second has just begun when they wake.
    QTimer* TimerHodiny = nullptr;
    QTimer* TimerStopky = nullptr;
    QTimer* TimerAlarm = nullptr;
    QTimer* TimerVypnout = nullptr;
    QTimer* TimerBeh = nullptr; // the run's checkpoint while the clock tick sleeps

    SchedulePick lastAlarmPick_;
    SchedulePick lastShutdownPick_;
    QDateTime startTime_;
    TimeOfDay now_;
    QDate today_; // the date of the last tick that showed the calendar
    bool startupOk_ = true;
    bool clockTicked_ = false;
    bool inTick_ = false;
    bool stopwatchSeen_ = false;
    bool exitSaved_ = false; // a run is saved once: one run, one history line
    bool systemClosing_ = false;
    RunEnd closingEnd_ = RunEnd::SystemEnd; // how a close the system asks for ends the run
};
