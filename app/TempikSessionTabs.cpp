// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the session does for the tabs: the stopwatch and its saved times (Stopky.txt), the
// alarm with its melody, the shutdown timer with its warning, autostart and the help page.

#include "app/TempikSession.h"

#include "desktop/Autostart.h"
#include "desktop/HelpPage.h"
#include "platform/DesktopNotifier.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/SessionControl.h"
#include "platform/TickSource.h"
#include "platform/Translations.h"
#include "platform/WallClock.h"
#include "stopwatch/SavedTimes.h"

#include <QDir>
#include <QTimer>
#include <QUrl>

// ---- the stopwatch -------------------------------------------------------------------

void TempikSession::toggleStopwatch() {
    if (stopwatch_.running()) {
        stopwatch_.stop();
        TimerStopky->stop();
    } else {
        stopwatch_.start(services_.ticks->tickCount());
        TimerStopky->start();
    }
    emit stopwatchChanged();
}

void TempikSession::resetStopwatch() {
    stopwatch_.reset();
    TimerStopky->stop();
    emit stopwatchChanged();
}

void TempikSession::stopwatchTick() {
    stopwatch_.onTimer(services_.ticks->tickCount());
    emit stopwatchChanged();
}

// The display's timer only draws: the time comes from the tick count. While nobody sees the
// display (the window hidden in the tray or minimised) it sleeps, and the display is brought
// up to date at once when it is seen again.
void TempikSession::setStopwatchSeen(bool seen) {
    stopwatchSeen_ = seen;
    if (!seen) {
        TimerStopky->stop();
    } else if (stopwatch_.running() && !TimerStopky->isActive()) {
        stopwatchTick();
        TimerStopky->start();
    }
}

bool TempikSession::loadSavedTime(int row) {
    const std::optional<SavedTimeEntry> entry = savedTimes_.entryAt(row);
    if (!entry)
        return false;
    const StopwatchTimeParse parsed = parseStopwatchTime(entry->time);
    if (!parsed.time) {
        // The stopwatch stays exactly as it was.
        services_.dialogs->message(parsed.error);
        return false;
    }
    stopwatch_.load(*parsed.time);
    TimerStopky->stop();
    emit stopwatchChanged();
    return true;
}

void TempikSession::beginNewSavedTime() {
    savedTimes_.beginNew();
}

bool TempikSession::beginEditSavedTime(int row) {
    return savedTimes_.beginEdit(row);
}

void TempikSession::storeSavedTime(const QString& line) {
    const SavedTimesList::Stored stored = savedTimes_.store(line);
    emit savedTimeStored(stored.row, stored.inserted);
    dataFiles_->writeSavedTimes(savedTimes_.lines());
}

void TempikSession::removeSavedTime(int row) {
    if (!savedTimes_.remove(row))
        return;
    emit savedTimeRemoved(row); // nothing stays selected, even when the write below fails
    dataFiles_->writeSavedTimes(savedTimes_.lines());
}

void TempikSession::clearSavedTimes() {
    savedTimes_.clear();
    emit savedTimesCleared();
    dataFiles_->writeSavedTimes(savedTimes_.lines());
}

void TempikSession::setSavedTimeSelected(bool selected) {
    savedTimes_.setSelectionActs(selected);
}

// ---- the alarm -----------------------------------------------------------------------

ScheduledAction::Press TempikSession::pressAlarm(const SchedulePick& pick) {
    // The clocks are read at the press, so an alarm that falls due during a sleep before its
    // first measure still rings at the wake-up.
    const ScheduledAction::Press pressed =
        alarm_.press(pick, now_, services_.clock->today(), services_.ticks->reading());
    if (pressed != ScheduledAction::Press::AlreadyPassed)
        lastAlarmPick_ = pick;
    switch (pressed) {
    case ScheduledAction::Press::AlreadyPassed:
        services_.dialogs->message(ScheduledAction::passedText());
        break;
    case ScheduledAction::Press::Armed:
        emit alarmChanged();
        break;
    case ScheduledAction::Press::Cancelled:
        // The melody stops only here, not at the melody check below.
        emit alarmChanged();
        alarmMelody_.stop();
        break;
    }

    // After every press, whatever happened above.
    const bool melodyMissing =
        settings_.useMelody() && AlarmMelody::isMissing(settings_.melodyFile());
    if (melodyMissing) {
        alarm_.cancel();
        emit alarmChanged();
    }
    arm(services_.clock->now()); // a target in this very second wakes at once
    if (alarm_.isArmed())
        prepareMelody();
    else
        alarmMelody_.release();
    if (melodyMissing)
        services_.dialogs->message(AlarmMelody::missingText(settings_.melodyFile()));
    return pressed;
}

void TempikSession::prepareMelody() {
    if (settings_.useMelody())
        alarmMelody_.prepare(settings_.melodyFile());
}

void TempikSession::cancelAlarm() {
    if (!alarm_.isIdle())
        pressAlarm(lastAlarmPick_);
}

// The tick measures the armed alarm against the second it read.
void TempikSession::measureAlarm(const QDate& today) {
    const bool fires = alarm_.measure(now_, today, services_.ticks->reading());
    emit alarmLeftChanged();
    if (fires)
        fireAlarm();
}

// A melody that cannot be played must not keep the alarm from waking the user: the window
// still comes up, and the media layer's complaint is shown once, over it.
void TempikSession::fireAlarm() {
    const QString melodyError =
        settings_.useMelody() ? alarmMelody_.play(settings_.melodyFile()) : QString();
    showFromTray();
    emit alarmFired();
    if (!melodyError.isEmpty())
        services_.dialogs->error(melodyError);
}

void TempikSession::chooseMelody(const QString& file) {
    if (!file.isEmpty())
        settings_.set(AppSettings::Key::MelodyFile, file);
    if (alarm_.isArmed())
        prepareMelody(); // the alarm waits with the new melody
}

// ---- the shutdown timer --------------------------------------------------------------

ScheduledAction::Press TempikSession::pressShutdown(const SchedulePick& pick) {
    const ScheduledAction::Press pressed =
        shutdown_.press(pick, now_, services_.clock->today(), services_.ticks->reading());
    if (pressed == ScheduledAction::Press::AlreadyPassed) {
        services_.dialogs->message(ScheduledAction::passedText());
        return pressed;
    }
    lastShutdownPick_ = pick;
    if (pressed == ScheduledAction::Press::Armed) {
        shutdownWarning_.reset();
        emit shutdownChanged();
        // At once when less than its lead is left, counting its awake seconds from now.
        updateShutdownWarning(shutdown_.left(), services_.ticks->reading());
    } else {
        emit shutdownChanged();
        endShutdownWarning();
    }
    arm(services_.clock->now()); // a target in this very second wakes at once
    return pressed;
}

// The same press as the one that armed it; while armed, the tab's pickers are locked.
void TempikSession::cancelShutdown() {
    if (!shutdown_.isIdle())
        pressShutdown(lastShutdownPick_);
}

// The tick measures the armed shutdown timer against the second it read: its warning, then
// its target. The warning's 60 seconds are seconds the computer was awake: a target that
// comes before the warning has stood them waits until it has (the firing held), while one
// that fell due during a sleep acts at the wake-up.
void TempikSession::measureShutdown(const QDate& today) {
    const TickReading ticks = services_.ticks->reading();
    const bool held = shutdownWarning_.holdsFiring();
    const bool due = shutdown_.measure(now_, today, ticks) || held;
    if (!held) // while held the tab stays at its zero
        emit shutdownLeftChanged();
    updateShutdownWarning(shutdown_.left(), ticks);
    if (due && !shutdownWarning_.holdsFiring())
        fireShutdown();
}

// Saves and closes nothing itself: logind ends the session, and the close request that
// brings runs the normal exit save, which the presence of quitting lets through.
void TempikSession::fireShutdown() {
    emit shutdownChanged();
    present(WindowPresence::State::Quitting);
    QDir::setCurrent(dataFiles_->dataFolder());
    const std::optional<ShutdownAction> action = settings_.shutdownAction();
    askShutdownPermission(*services_.session, action);
    if (!action)
        return;
    // The tab stays fired either way; a press returns it to idle.
    const QString refusal = requestShutdown(*services_.session, *action);
    if (!refusal.isEmpty())
        services_.dialogs->message(refusal);
}

// The warning before the timer fires: a desktop notice naming the action, the time left and
// the programs that hold the power-off up, and the seconds counted down in the tray tip.
// Without an action there is nothing to warn of.
void TempikSession::updateShutdownWarning(const TimeLeft& left, const TickReading& ticks) {
    const std::optional<ShutdownAction> action = settings_.shutdownAction();
    if (!action)
        return;
    const ShutdownWarning::Step step = shutdownWarning_.step(left, ticks);
    const QString text = shutdownWarningText(*action, shutdownWarning_.secondsShown(left));
    switch (step) {
    case ShutdownWarning::Step::Warn:
        emit tipChanged(text);
        services_.notifier->show(
            {text, blockersText(blockingInhibitors(services_.session->listInhibitors())),
             tr("Zrušit")});
        break;
    case ShutdownWarning::Step::Count:
        emit tipChanged(text);
        break;
    case ShutdownWarning::Step::Withdraw:
        services_.notifier->close();
        showRunTip(); // the tip tells the run time again
        break;
    case ShutdownWarning::Step::Quiet:
        break;
    }
}

void TempikSession::endShutdownWarning() {
    if (shutdownWarning_.shown()) {
        shutdownWarning_.reset();
        services_.notifier->close();
        runTimeStep(services_.clock->now());
    }
}

// Without a notification service the window itself warns, as the alarm comes up.
void TempikSession::shutdownWarningUnavailable() {
    if (!shutdownWarning_.shown())
        return; // cancelled or fired while the service was asked
    showFromTray();
    const std::optional<ShutdownAction> action = settings_.shutdownAction();
    const TimeLeft left = shutdown_.leftAt(now_, services_.clock->today());
    emit shutdownAlert(action ? shutdownWarningText(*action, shutdownWarning_.secondsShown(left))
                              : QString());
}

// ---- the terminal's requests --------------------------------------------------------

namespace {

// A time of day that has passed today falls on tomorrow.
SchedulePick commandPick(bool countdown, const QTime& time, const QDateTime& now) {
    const TimeOfDay at = timeOfDay(time);
    if (countdown)
        return {true, at, now.date()};
    const bool passed = QTime(at.hour, at.minute, at.second) <= now.time();
    return {false, at, passed ? now.date().addDays(1) : now.date()};
}

} // namespace

void TempikSession::alarmByCommand(bool countdown, const QTime& time) {
    cancelAlarm();
    const SchedulePick pick = commandPick(countdown, time, services_.clock->now());
    lastAlarmPick_ = pick;
    emit alarmPicked();
    pressAlarm(pick);
}

void TempikSession::shutdownByCommand(bool countdown, const QTime& time, ShutdownAction action) {
    cancelShutdown();
    settings_.set(AppSettings::Key::ShutdownAction, int(action));
    const SchedulePick pick = commandPick(countdown, time, services_.clock->now());
    lastShutdownPick_ = pick;
    emit shutdownPicked();
    pressShutdown(pick);
}

InstanceStatus TempikSession::status() {
    runTimeStep(services_.clock->now()); // counted up to now, also while the tick sleeps
    InstanceStatus status;
    status.runStart = meter_.startedAt();
    status.runSeconds = secondsOf(meter_.run());
    status.totalSeconds = secondsOf(meter_.savedTotal()) + status.runSeconds;
    status.alarmAt = alarm_.armedAt();
    status.shutdownAt = shutdown_.armedAt();
    status.shutdownAction = settings_.shutdownAction().value_or(ShutdownAction::PowerOff);
    return status;
}

// ---- autostart and the help page ---------------------------------------------------

void TempikSession::addAutostart() {
    Autostart::add(services_.executable);
    services_.dialogs->message(tr("Údaj byl přidán do registru"));
}

void TempikSession::removeAutostart() {
    Autostart::remove();
    services_.dialogs->message(tr("Údaj byl odebrán z registru"));
}

void TempikSession::openHelp() {
    // The page ships with the program, one for each language it speaks.
    const QString shipped = dataFiles_->shippedFolder();
    QDir::setCurrent(shipped);
    services_.opener->openUrl(
        QUrl::fromLocalFile(helpPagePath(shipped, Translations::sessionLanguage())));
}
