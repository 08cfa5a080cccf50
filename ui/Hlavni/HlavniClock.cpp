// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock tick, at the start of every second of the wall clock while someone can see it:
// digital time, calendar, the decoded time of day that the alarm and the shutdown timer act
// on, the run-time meter and the analog face. While nobody can, only what is due wakes the
// program. The skin chooser.

#include "ui/Hlavni/TfrmHlavni.h"

#include "TrayIkona/TrayIkona.h"
#include "clock/ClockFaceView.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/LocaleTexts.h"
#include "platform/PictureLoader.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "schedule/TimingRules.h"
#include "schedule/WakePlan.h"
#include "ui/Hlavni/Controls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>

namespace {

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

void startOrStop(QTimer* timer, std::optional<int> ms) {
    if (ms)
        timer->start(*ms);
    else
        timer->stop();
}

} // namespace

// The one door of every wake-up: it reads the wall clock once and acts on that second (the
// clock's tick: Now, the calendar, the run, the alarm and the shutdown timer, what the
// window shows), then arms every timer from the same reading.
void TfrmHlavni::wake(WakeSource source) {
    const auto ticking = qScopeGuard([this, outer = inTick_] { inTick_ = outer; });
    inTick_ = true;
    const QDateTime now = services_.clock->now();
    if (source == WakeSource::Checkpoint) { // only the run's count steps, which writes it
        runTimeStep(now);
        arm(now);
        return;
    }
    minimiseBound_ = true;
    Now = timeOfDay(now.time());

    if (now.date() != dateOfTodayText_) { // the text is made once a day
        todayText_ = shortDateText(now.date(), services_.locale);
        dateOfTodayText_ = now.date();
    }
    const QString& today = todayText_;
    if (today != LastDateText) {
        if (MonthCalendar) // built at the first showing, with the date of then
            MonthCalendar->setSelectedDate(now.date());
        LastDateText = today;
    }

    runTimeStep(now);
    if (alarm_.isArmed())
        measureAlarm(now.date());
    if (shutdown_.isArmed())
        measureShutdown(now.date());
    // What only the window shows is drawn while it is shown, and again when it appears:
    // a clock hidden in the tray costs no more than its count and its tip.
    if (isVisible())
        showClock();
    // The bench wants the moment the second is drawn, so only its log reads the clock again.
    if (FILE* log = tickLog()) {
        std::fprintf(log, "%lld %lld\n", services_.clock->now().toMSecsSinceEpoch(),
                     now.toSecsSinceEpoch());
        std::fflush(log);
    }
    arm(now);
}

void TfrmHlavni::wakeGuarded(WakeSource source) {
    runGuarded(*services_.dialogs, [this, source] { wake(source); });
}

// The window, a tip that shows, or a tray's copy of the shutdown countdown: someone can see
// the seconds, and the clock ticks every second.
bool TfrmHlavni::clockWatched() const {
    return isVisible() || tipRefresh() == TipRefresh::EverySecond;
}

// How often the tray tip needs a new text while the window is hidden (see app/TrayTip.h).
TipRefresh TfrmHlavni::tipRefresh() const {
    return ::tipRefresh({TrayIkona1->IconVisible(), TrayIkona1->HintKeptByTray(),
                         TrayIkona1->HintShowing(), shutdownWarning_.shown()});
}

// Arms each timer from `now` (schedule/WakePlan): the tick for the next second while the
// clock is watched, else for the run's next minute while a tray keeps a copy of the tip that
// tells it to the minute; the alarm and the shutdown timer, while they hold a target, for the
// next second they act on; the run's checkpoint, while the tick sleeps, for when it is due.
void TfrmHlavni::arm(const QDateTime& now) {
    const quint64 tick = services_.ticks->tickCount();
    const bool watched = clockWatched();
    std::optional<quint64> msToTipText;
    if (!watched && tipRefresh() == TipRefresh::EveryMinute)
        msToTipText = meter_.msToNextMinute(tick);
    const WakePlan plan = WakeTimes::planWakes(
        {now, watched, alarm_.armedAt(), shutdown_.armedAt(), meter_.msToCheckpoint(tick), msToTipText});
    startOrStop(TimerHodiny, plan.tick);
    startOrStop(TimerAlarm, plan.alarm);
    startOrStop(TimerVypnout, plan.shutdown);
    startOrStop(TimerBeh, plan.checkpoint);
}

void TfrmHlavni::showClock() {
    setLabelText(lblTime, longTimeText(toQTime(Now), services_.locale));
    setLabelText(lblSpustenehoPC, meter_.totalText());
    setLabelText(lblSpusteneWin, meter_.runText());
    drawFace();
}

void TfrmHlavni::keepRunBeforeSleep() {
    meter_.keepNow(services_.ticks->reading(), services_.clock->now());
}

void TfrmHlavni::runTimeStep(const QDateTime& now) {
    meter_.update(services_.ticks->reading(), now);
    if (!shutdownWarning_.shown()) // the tip counts down to the shutdown meanwhile
        showRunTip();
}

void TfrmHlavni::showRunTip() {
    TrayIkona1->setHint(runTipText(meter_.run(), TrayIkona1->HintKeptByTray()));
}

void TfrmHlavni::drawFace() {
    // The skin follows its file at every tick (read again only when the file changed); a
    // file that is not a picture gets the plain circle, as a missing one does.
    const QImage skin = skinPictures_.picture(SkinFile);
    const Hands hands = handsAt(Now.hour, Now.minute, Now.second);
    if (skin.isNull()) {
        Image->drawFallbackCircle();
        Image->drawHands(hands);
    } else {
        Image->showSkinWithHands(skin, hands);
    }
}

void TfrmHlavni::Image1Click() {
    OpenPictureDlgSkin.initialFolder = dataFiles_->skinsFolder();
    const QString chosen = services_.dialogs->openFile(OpenPictureDlgSkin);
    if (!chosen.isEmpty())
        SkinFile = chosen;
}
