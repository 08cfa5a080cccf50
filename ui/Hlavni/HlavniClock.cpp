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
#include "platform/LocaleTexts.h"
#include "platform/PictureLoader.h"
#include "platform/TickSource.h"
#include "platform/WallClock.h"
#include "schedule/TimingRules.h"
#include "schedule/WakeTimes.h"
#include "ui/Hlavni/Controls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>

namespace {

// TEMPIK_TICK_LOG names a file that gets a line for every tick: the real wall clock's
// milliseconds once the tick has drawn, and the second it showed (both since the epoch).
// bench/idle_cost.sh reads from it how late each second shows.
void logTick(const QDateTime& shown) {
    static FILE* log = [] {
        const QByteArray path = qgetenv("TEMPIK_TICK_LOG");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "a");
    }();
    if (!log)
        return;
    std::fprintf(log, "%lld %lld\n", QDateTime::currentMSecsSinceEpoch(), shown.toSecsSinceEpoch());
    std::fflush(log);
}

} // namespace

// Every wake-up of the clock comes here: the tick itself, the alarm's and the shutdown
// timer's seconds, the tray tip about to show, a set of the wall clock, the window showing.
// All of them read the wall clock into Now and act on that second.
void TfrmHlavni::TimerHodinyTimer() {
    const auto ticking = qScopeGuard([this, outer = inTick_] { inTick_ = outer; });
    inTick_ = true;
    minimiseBound_ = true;
    const QDateTime now = services_.clock->now();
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
    if (TimerAlarm->isActive())
        measureAlarm();
    if (TimerVypnout->isActive())
        measureShutdown();
    // What only the window shows is drawn while it is shown, and again when it appears:
    // a clock hidden in the tray costs no more than its count and its tip.
    if (isVisible())
        showClock();
    logTick(now);
    armTimers();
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

// Arms each timer from a fresh reading of the wall clock: the tick for the next second while
// the clock is watched, else for the run's next minute while a tray keeps the tip; the alarm and the shutdown timer for the next second they act on;
// the run's checkpoint, while the tick sleeps, for when it is due. A timer with nothing due
// keeps running as the sign that its tab is armed, set for as late as a timer goes.
void TfrmHlavni::armTimers() {
    using namespace WakeTimes;
    const QDateTime now = services_.clock->now();
    const bool watched = clockWatched();
    if (watched)
        TimerHodiny->start(msToNextSecond(now));
    else if (tipRefresh() == TipRefresh::EveryMinute)
        TimerHodiny->start(int(meter_.msToNextMinute(services_.ticks->tickCount())));
    else
        TimerHodiny->stop();
    if (TimerAlarm->isActive()) {
        const QDateTime at(DateTimePicker3->date(), toQTime(AlarmTarget));
        TimerAlarm->start(msToSecond(at, now).value_or(kLongestMs));
    }
    if (TimerVypnout->isActive()) {
        const QDateTime at(DateTimePicker1->date(), toQTime(ShutdownTarget));
        TimerVypnout->start(msToSecond(shutdownWakeSecond(at, now), now).value_or(kLongestMs));
    }
    const std::optional<quint64> checkpoint = meter_.msToCheckpoint(services_.ticks->tickCount());
    if (!watched && checkpoint)
        TimerBeh->start(int(qMin<quint64>(*checkpoint, kLongestMs)));
    else
        TimerBeh->stop();
}

// A press arms its timer for the next second it acts on. A target in the second that Now
// shows is acted on at once: the tick of that second has not measured it.
void TfrmHlavni::armAfterPress(QTimer* timer, const TimeLeft& left) {
    armTimers();
    if (timer->isActive() && left.isZero())
        timer->start(0);
}

// Only the run's checkpoint is due: the count steps (which writes it), nothing is drawn.
void TfrmHlavni::TimerBehTimer() {
    runTimeStep(services_.clock->now());
    armTimers();
}

// Timers armed before the wall clock was set, or before the computer slept, are out of step:
// the new time shows at once, and everything is armed from it.
void TfrmHlavni::clockJumped() {
    TimerHodinyTimer();
}

void TfrmHlavni::showClock() {
    setLabelText(lblTime, longTimeText(toQTime(Now), services_.locale));
    setLabelText(lblSpustenehoPC, meter_.totalText());
    setLabelText(lblSpusteneWin, meter_.runText());
    drawFace();
}

void TfrmHlavni::keepRunBeforeSleep() {
    meter_.keepNow(services_.ticks->tickCount(), services_.clock->now());
}

void TfrmHlavni::runTimeStep(const QDateTime& now) {
    meter_.update(services_.ticks->tickCount(), now);
    if (!shutdownWarning_.shown()) // the tip counts down to the shutdown meanwhile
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
    OpenPictureDlgSkin.initialFolder = ShippedFolder + QStringLiteral("Skiny");
    const QString chosen = services_.dialogs->openFile(OpenPictureDlgSkin);
    if (!chosen.isEmpty())
        SkinFile = chosen;
}
