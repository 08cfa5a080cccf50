// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The session's start, its clock and where the window is. The stopwatch, the alarm and the
// shutdown timer are in TempikSessionTabs.cpp.

#include "app/TempikSession.h"

#include "app/RunFacts.h"
#include "platform/ClockJumps.h"
#include "platform/DataFolder.h"
#include "platform/DesktopNotifier.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/LocaleTexts.h"
#include "platform/MessageTexts.h"
#include "platform/TempikError.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "schedule/WakePlan.h"
#include "schedule/WakeTimes.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include <cstdio>

namespace {

// A session that nothing shows: no window, no tray.
class NoShell : public SessionShell {
public:
    bool windowShown() const override { return false; }
    bool windowMinimised() const override { return false; }
    bool trayAvailable() const override { return false; }
    bool iconShown() const override { return false; }
    bool tipKeptByTray() const override { return false; }
    bool tipShowing() const override { return false; }
};

NoShell noShell;

QTimer* timer(QObject* parent, const char* name, int intervalMs) {
    auto* t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(intervalMs);
    return t;
}

void startOrStop(QTimer* timer, std::optional<int> ms) {
    if (ms)
        timer->start(*ms);
    else
        timer->stop();
}

// TEMPIK_TICK_LOG names a file that gets a line for every tick: the wall clock's
// milliseconds once the tick has drawn, and the second it showed (both since the epoch).
// bench/idle_cost.sh reads from it how late each second shows.
FILE* tickLog() {
    static FILE* log = [] {
        const QByteArray path = qgetenv("TEMPIK_TICK_LOG");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "a");
    }();
    return log;
}

} // namespace

TempikSession::TempikSession(SessionServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), shell_(&noShell),
      alarmMelody_(services_.player) {
    TimerHodiny = timer(this, "TimerHodiny", 1000);
    TimerStopky = timer(this, "TimerStopky", 100);
    TimerAlarm = timer(this, "TimerAlarm", 500);
    TimerVypnout = timer(this, "TimerVypnout", 500);
    for (QTimer* t : {TimerHodiny, TimerStopky, TimerAlarm, TimerVypnout})
        t->setTimerType(Qt::PreciseTimer);
    TimerBeh = timer(this, "TimerBeh", int(RunCheckpointWriter::kIntervalMs));

    connect(TimerStopky, &QTimer::timeout, this,
            [this] { runGuarded(*services_.dialogs, [this] { stopwatchTick(); }); });
    // Every wake-up goes through one door. Timers armed before the wall clock was set, or
    // before the computer slept, are out of step: the new time shows at once, and everything
    // is armed from it.
    for (QTimer* t : {TimerHodiny, TimerAlarm, TimerVypnout})
        connect(t, &QTimer::timeout, this, [this] { wakeGuarded(WakeSource::Clock); });
    connect(TimerBeh, &QTimer::timeout, this, [this] { wakeGuarded(WakeSource::Checkpoint); });
    if (services_.clockJumps)
        services_.clockJumps->setHandler([this] { wakeGuarded(WakeSource::Clock); });
    // A history that became unreadable after the start: the list stays empty, the box says
    // why.
    connect(&history_, &RunHistoryModel::loadFailed, this,
            [this](const QString& text) { services_.dialogs->error(text); });
    // The shared folder lies in the data folder DataFiles picks; publishing starts with the
    // run, a folder set later gets the history then, and its problems are told in the tray.
    shared_ = new SharedFolder(dataFolderFor(services_.executable), services_.machineIdFile,
                               services_.clock, this);
    connect(shared_, &SharedFolder::sharingChanged, this, [this] { publishShared(false); });
    connect(shared_, &SharedFolder::problemFound, this,
            [this](const QString& text) { emit trayMessage(QStringLiteral("Tempik 2.1"), text); });
    // Whether the time asleep counts as running: the run, the total, the tip and the labels
    // follow at once.
    connect(&settings_, &AppSettings::changed, this, [this](AppSettings::Key key) {
        if (key != AppSettings::Key::CountsAsleep)
            return;
        meter_.setCountsAsleep(settings_.countsAsleep());
        if (meter_.hasCounted() && !inTick_)
            wake();
    });
    services_.notifier->setHandlers(
        [this] { runGuarded(*services_.dialogs, [this] { cancelShutdown(); }); },
        [this] { runGuarded(*services_.dialogs, [this] { shutdownWarningUnavailable(); }); });
}

TempikSession::~TempikSession() {
    services_.notifier->setHandlers({}, {});
    if (services_.clockJumps)
        services_.clockJumps->setHandler({});
}

void TempikSession::setShell(SessionShell* shell) {
    shell_ = shell ? shell : &noShell;
}

QDateTime TempikSession::currentTime() const {
    return services_.clock->now();
}

QString TempikSession::skinsFolder() const {
    return dataFiles_->skinsFolder();
}

QString TempikSession::shippedFolder() const {
    return dataFiles_->shippedFolder();
}

void TempikSession::start() {
    present(WindowPresence::State::InTray);
    const TickReading startTicks = services_.ticks->reading();
    dataFiles_ = std::make_unique<DataFiles>(services_.executable);

    const QDateTime now = services_.clock->now();
    meter_.start(startTicks, now);
    // The clock and the pickers show the present before the first clock tick.
    startTime_ = now;
    today_ = now.date();
    now_ = timeOfDay(now.time());

    TimerHodiny->start(WakeTimes::msToNextSecond(now)); // the first tick; it arms the rest

    // All the file work, the run kept in its checkpoint, before the first box below.
    DataFiles::StartResult files = dataFiles_->start(meter_, services_.locale);
    // The history's lines are read when they are first shown; the list shows each run with
    // its time asleep and how it ended, while the lines stay as read.
    if (files.succeeded()) {
        DataFiles* data = dataFiles_.get();
        history_.setLoader([data] { return data->readHistory(); });
        history_.setDisplayText([data](const QString& line) {
            return historyDisplayText(line, data->runFacts().find(line));
        });
    }
    savedTimes_.setLines(std::move(files.savedTimes));
    settings_.load(files.settings);
    stopwatch_ = StopwatchEngine(); // the stopwatch starts reset

    for (const DataFiles::Notice& notice : files.notices) {
        services_.dialogs->message(notice.text);
        // The first run opens on the settings tab, which offers autostart.
        if (notice.firstRun) {
            settings_.set(AppSettings::Key::FirstRunFlag, QStringLiteral("False"));
            meter_.setFirstRunFlag(settings_.firstRunFlag()); // the checkpoint keeps it
            showFromTray();
            emit firstRunShown();
        }
    }
    if (!files.succeeded()) {
        services_.dialogs->error(files.error);
        startupOk_ = false;
        return;
    }

    // Without a tray a hidden start would leave nothing to reach: the window shows
    // until a tray appears.
    if (presence_.startChecked(shell_->trayAvailable()) == WindowPresence::State::WaitingForTray)
        present(WindowPresence::State::WaitingForTray);

    // Told once, without a box that would wait for the user.
    if (!files.recoveredRunMessage.isEmpty())
        emit trayMessage(QStringLiteral("Tempik 2.1"), files.recoveredRunMessage);
    publishShared(true);
}

// The one door of every wake-up: it reads the wall clock once and acts on that second (the
// time of day, the calendar's date, the run, the alarm and the shutdown timer, what the
// window shows), then arms every timer from the same reading.
void TempikSession::wake(WakeSource source) {
    const auto ticking = qScopeGuard([this, outer = inTick_] { inTick_ = outer; });
    inTick_ = true;
    const QDateTime now = services_.clock->now();
    if (source == WakeSource::Checkpoint) { // only the run's count steps, which writes it
        runTimeStep(now);
        arm(now);
        return;
    }
    clockTicked_ = true;
    now_ = timeOfDay(now.time());
    if (now.date() != today_) {
        today_ = now.date();
        emit dateChanged(today_);
    }

    runTimeStep(now);
    if (alarm_.isArmed())
        measureAlarm(now.date());
    if (shutdown_.isArmed() || shutdownWarning_.holdsFiring())
        measureShutdown(now.date());
    // What only the window shows is drawn while it is shown, and again when it appears:
    // a clock hidden in the tray costs no more than its count and its tip.
    if (shell_->windowShown())
        emit secondTicked();
    // The bench wants the moment the second is drawn, so only its log reads the clock again.
    if (FILE* log = tickLog()) {
        std::fprintf(log, "%lld %lld\n", services_.clock->now().toMSecsSinceEpoch(),
                     now.toSecsSinceEpoch());
        std::fflush(log);
    }
    arm(now);
}

void TempikSession::wakeGuarded(WakeSource source) {
    runGuarded(*services_.dialogs, [this, source] { wake(source); });
}

void TempikSession::wakeNow() {
    wakeGuarded(WakeSource::Clock);
}

// The window, a tip that shows, or a tray's copy of the shutdown countdown: someone can see
// the seconds, and the clock ticks every second.
bool TempikSession::clockWatched() const {
    return shell_->windowShown() || tipRefresh() == TipRefresh::EverySecond;
}

// How often the tray tip needs a new text while the window is hidden (see app/TrayTip.h).
TipRefresh TempikSession::tipRefresh() const {
    return ::tipRefresh({shell_->iconShown(), shell_->tipKeptByTray(), shell_->tipShowing(),
                         shutdownWarning_.shown()});
}

// Arms each timer from `now` (schedule/WakePlan): the tick for the next second while the
// clock is watched, else for the run's next minute while a tray keeps a copy of the tip that
// tells it to the minute; the alarm and the shutdown timer, while they hold a target, for the
// next second they act on; the run's checkpoint, while the tick sleeps, for when it is due.
void TempikSession::arm(const QDateTime& now) {
    const quint64 tick = services_.ticks->tickCount();
    const bool watched = clockWatched();
    std::optional<quint64> msToTipText;
    if (!watched && tipRefresh() == TipRefresh::EveryMinute)
        msToTipText = meter_.msToNextMinute(tick);
    // A shutdown whose warning holds its firing acts at one of the next seconds.
    std::optional<QDateTime> shutdownAt = shutdown_.armedAt();
    if (shutdownWarning_.holdsFiring())
        shutdownAt = now.addMSecs(1000 - now.time().msec());
    const WakePlan plan = WakeTimes::planWakes(
        {now, watched, alarm_.armedAt(), shutdownAt, meter_.msToCheckpoint(tick), msToTipText});
    startOrStop(TimerHodiny, plan.tick);
    startOrStop(TimerAlarm, plan.alarm);
    startOrStop(TimerVypnout, plan.shutdown);
    startOrStop(TimerBeh, plan.checkpoint);
}

void TempikSession::runTimeStep(const QDateTime& now) {
    meter_.update(services_.ticks->reading(), now);
    // At the checkpoint's cadence, on the wake-ups there are anyway.
    if (!sharedPublishedAt_.isValid() ||
        std::abs(sharedPublishedAt_.msecsTo(now)) >= qint64(RunCheckpointWriter::kIntervalMs))
        publishShared(false);
    if (!shutdownWarning_.shown()) // the tip counts down to the shutdown meanwhile
        showRunTip();
}

void TempikSession::showRunTip() {
    emit tipChanged(runTipText(meter_.run(), shell_->tipKeptByTray(), meter_.asleepMs()));
}

void TempikSession::keepRunBeforeSleep() {
    meter_.keepNow(services_.ticks->reading(), services_.clock->now());
}

// The one place where the window is changes: the window and the tray icon take the look of
// the state, and the timers are armed once for it (by a tick, where the window came up and
// has something to show; from within a tick, by that tick when it ends).
void TempikSession::present(WindowPresence::State next, PresentAs as) {
    using State = WindowPresence::State;
    presence_.set(next);
    emit presenceChanged(next, as);
    if (inTick_)
        return;
    const bool up = next == State::Shown || next == State::WaitingForTray;
    if (up && shell_->windowShown() && meter_.hasCounted())
        wake(); // everything current at once, and the clock ticking
    else
        arm(services_.clock->now()); // hidden, the clock sleeps unless the tray shows its tip
}

// Without a tray a hidden window could not be reached: it waits in the taskbar.
void TempikSession::hideToTray() {
    const bool tray = shell_->trayAvailable();
    present(WindowPresence::hidden(tray), tray ? PresentAs::Normal : PresentAs::Minimised);
}

void TempikSession::showFromTray() {
    present(WindowPresence::State::Shown);
}

void TempikSession::bringToFront() {
    runGuarded(*services_.dialogs, [this] { showFromTray(); });
}

void TempikSession::windowShownElsewhere() {
    runGuarded(*services_.dialogs, [this] {
        present(presence_.shownElsewhere().value_or(presence_.state()), PresentAs::AsItIs);
    });
}

void TempikSession::windowHiddenElsewhere() {
    runGuarded(*services_.dialogs, [this] {
        present(presence_.hiddenElsewhere().value_or(presence_.state()), PresentAs::AsItIs);
    });
}

// A tray that appears takes the window that only waited for one (minimised, or shown by a
// hidden start); a tray that goes away gives back the window hidden in it, which could
// otherwise not be reached.
void TempikSession::trayCameOrWent(bool available) {
    // The tray that came may keep a copy of the tip, which then tells the run to the minute.
    const QDateTime now = services_.clock->now();
    runTimeStep(now);
    const std::optional<WindowPresence::State> next =
        presence_.trayChanged(available, shell_->windowShown(), shell_->windowMinimised());
    if (!next) {
        arm(now);
        return;
    }
    if (available)
        emit unminimiseWindow();
    present(*next, PresentAs::Minimised);
}

void TempikSession::quitChosen() {
    present(WindowPresence::State::Quitting);
}

bool TempikSession::closeRequested() {
    if (!presence_.closeEnds(settings_.minimiseOnClose())) {
        hideToTray();
        return false;
    }
    try {
        exitSave();
    } catch (const TempikError& e) {
        if (!systemClosing_) {
            // The user can fix the cause and quit again; nothing was half-written.
            services_.dialogs->error(e.text());
            return false;
        }
        // Nobody is there to answer a box while the session ends.
        std::fprintf(stderr, "tempik: %s\n", qPrintable(errorBoxText(e.text())));
    }
    present(WindowPresence::State::Ended);
    emit programEnded();
    return true;
}

void TempikSession::exitSave() {
    // One reading of the run for everything the save writes, counted up to now (hidden, the
    // clock tick may have slept since it last counted).
    const TickReading ticks = services_.ticks->reading();
    const QDateTime end = services_.clock->now();
    // The history shows the line only once the file holds it, so a failed save can be
    // repeated.
    const std::optional<QString> line =
        dataFiles_->saveRun(meter_, settings_.stored(meter_.totalText()), ticks, end,
                            systemClosing_ ? DataFiles::AfterFailedSave::ProgramEnds
                                           : DataFiles::AfterFailedSave::RunGoesOn,
                            systemClosing_ ? closingEnd_ : RunEnd::Closed);
    if (line) {
        history_.prepend(*line);
        shared_->publishRecorded(
            *line, dataFiles_->runFacts(),
            secondsOf(parseDurationText(meter_.totalText()).value_or(Duration())));
    }
    exitSaved_ = true;
}

// This computer's runs into the shared folder, when it is shared: the whole history at the
// start and when sharing begins, else the current run and the total.
void TempikSession::publishShared(bool withHistory) {
    if (shared_->folder().isEmpty() || !meter_.keepsCheckpoint())
        return;
    const QDateTime now = services_.clock->now();
    sharedPublishedAt_ = now;
    meter_.update(services_.ticks->reading(), now); // hidden, no tick may have counted yet
    HistoryRun current;
    current.start = meter_.startedAt();
    current.end = now;
    current.measuredSeconds = secondsOf(meter_.run());
    const RunFacts facts = meter_.facts(RunEnd::Running);
    current.awakeSeconds = facts.awakeSeconds;
    current.asleepSeconds = facts.asleepSeconds;
    current.asleepByDay = facts.asleepByDay;
    current.ended = RunEnd::Running;
    const qint64 total = secondsOf(parseDurationText(meter_.totalText()).value_or(Duration()));
    if (!withHistory && shared_->hasHistory()) {
        shared_->publishCurrent(&current, total);
        return;
    }
    try {
        shared_->publish(dataFiles_->readHistory(), dataFiles_->runFacts(), &current, total);
    } catch (const TempikError& e) {
        // The history shows its own error where it is shown; the folder waits for the next try.
        std::fprintf(stderr, "tempik: %s\n", qPrintable(e.text()));
    }
}

void TempikSession::systemCloseRequest(RunEnd how) {
    if (exitSaved_)
        return; // the SIGHUP after SIGTERM: this run is already saved
    closingEnd_ = how;
    systemClosing_ = true;
    present(WindowPresence::State::Quitting);
    closeRequested();
}
