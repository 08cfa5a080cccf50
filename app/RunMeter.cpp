// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunMeter.h"

#include <QTimeZone>

namespace {

// A growth of the clocks' difference below this is their rounding, not a sleep.
constexpr quint64 kShortestSleepMs = 1000;

} // namespace

void RunMeter::start(const TickReading& startTicks, const QDateTime& startedAt) {
    startTick_ = startTicks.boot;
    startAwake_ = startTicks.awake;
    startedAt_ = startedAt;
    elapsedMs_ = 0;
    asleepMs_ = 0;
    asleepByDay_.clear();
}

bool RunMeter::setSavedTotal(const QString& text) {
    const std::optional<Duration> saved = parseDurationText(text);
    saved_ = saved.value_or(Duration{});
    totalText_ = saved ? text : durationText(saved_);
    return saved.has_value();
}

void RunMeter::keepCheckpoint(RunFiles& files, const QLocale& locale, const QString& historyTopLine,
                              const QString& firstRunFlag) {
    locale_ = locale;
    checkpoint_.emplace(files);
    // The total as read: an exit before the first tick saves it unchanged.
    checkpoint_->arm({historyDateText(startedAt_.date()), timeOfDayText(startedAt_.time(), locale),
                      totalText_, runText_, QString(), QString(), firstRunFlag, historyTopLine,
                      facts()});
}

void RunMeter::setFirstRunFlag(const QString& flag) {
    if (checkpoint_)
        checkpoint_->setFirstRunFlag(flag);
}

void RunMeter::update(const TickReading& nowTicks, const QDateTime& now) {
    // The counts are 64 bits of milliseconds: they never wrap, and never go back.
    const quint64 elapsed = nowTicks.boot > startTick_ ? nowTicks.boot - startTick_ : 0;
    const quint64 awake =
        std::min(elapsed, nowTicks.awake > startAwake_ ? nowTicks.awake - startAwake_ : 0);
    const quint64 asleep = elapsed - awake;
    if (asleep >= asleepMs_ + kShortestSleepMs) {
        placeSleep(asleep - asleepMs_, now.isValid() ? now : startedAt_.addMSecs(qint64(elapsed)));
        asleepMs_ = asleep;
    }
    elapsedMs_ = std::max(elapsedMs_, elapsed);
    run_ = durationOf(countsAsleep_ ? elapsedMs_ : elapsedMs_ - asleepMs_);
    runText_ = durationText(run_);
    totalText_ = durationText(addRunToTotal(saved_, run_));
    if (checkpoint_) {
        checkpoint_->setFacts(facts());
        if (now.isValid())
            checkpoint_->tick(nowTicks.boot, runText_, now, locale_);
    }
}

// The computer has just woken: the sleep ended at `wokeAt` and lasted `ms`.
void RunMeter::placeSleep(quint64 ms, const QDateTime& wokeAt) {
    const QTimeZone zone = wokeAt.timeZone();
    QDateTime from = wokeAt.addMSecs(-qint64(ms));
    while (from < wokeAt) {
        const QDate day = from.toTimeZone(zone).date();
        const QDateTime midnight = day.addDays(1).startOfDay(zone);
        const QDateTime to = std::min(midnight, wokeAt);
        asleepByDay_[day] += quint64(from.msecsTo(to));
        from = to;
    }
}

quint64 RunMeter::asleepMsOn(const QDate& day) const {
    const auto found = asleepByDay_.find(day);
    return found == asleepByDay_.end() ? 0 : found->second;
}

RunFacts RunMeter::facts(RunEnd ended) const {
    RunFacts facts;
    facts.ended = ended;
    if (!hasCounted())
        return facts;
    const qint64 counted = secondsOf(run_);
    facts.asleepSeconds = qint64(asleepMs_ / 1000);
    facts.awakeSeconds =
        countsAsleep_ ? std::max<qint64>(0, counted - facts.asleepSeconds) : counted;
    // Whole seconds of the running sum, so the days add up to the time asleep.
    quint64 sum = 0;
    for (const auto& [day, ms] : asleepByDay_) {
        const qint64 seconds = qint64((sum + ms) / 1000 - sum / 1000);
        sum += ms;
        if (seconds > 0)
            facts.asleepByDay.emplace_back(day, seconds);
    }
    return facts;
}

void RunMeter::keepNow(const TickReading& nowTicks, const QDateTime& now) {
    update(nowTicks);
    if (checkpoint_)
        checkpoint_->writeNow(nowTicks.boot, runText_, now, locale_);
}

RunCheckpoint RunMeter::record(const QDateTime& end) const {
    return checkpoint_->at(runText_, end, locale_);
}

RunCheckpoint RunMeter::finish(const TickReading& nowTicks, const QDateTime& end, RunEnd ended) {
    checkpoint_->stop();
    // Within its first second a run that no tick has counted yet keeps an empty run time.
    if (hasCounted() || (nowTicks.boot > startTick_ && nowTicks.boot - startTick_ >= 1000))
        update(nowTicks, end);
    checkpoint_->setFacts(facts(ended));
    return record(end);
}

void RunMeter::resumeAfterFailedSave() {
    if (checkpoint_)
        checkpoint_->resume();
}

QString RunMeter::historyLine(const QDateTime& end, const QLocale& locale) const {
    return ::historyLine(historyDateText(startedAt_.date()),
                         timeOfDayText(startedAt_.time(), locale), end.date(),
                         timeOfDayText(end.time(), locale), totalText_, runText_);
}
