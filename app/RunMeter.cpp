// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/RunMeter.h"

void RunMeter::start(quint64 startTick, const QDateTime& startedAt) {
    startTick_ = startTick;
    startedAt_ = startedAt;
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
                      totalText_, runText_, QString(), QString(), firstRunFlag, historyTopLine});
}

void RunMeter::setFirstRunFlag(const QString& flag) {
    if (checkpoint_)
        checkpoint_->setFirstRunFlag(flag);
}

void RunMeter::update(quint64 nowTick, const QDateTime& now) {
    // The tick counts 64 bits of milliseconds: it never wraps, and never goes back.
    const quint64 elapsed = nowTick > startTick_ ? nowTick - startTick_ : 0;
    run_ = durationOf(elapsed);
    runText_ = durationText(run_);
    totalText_ = durationText(addRunToTotal(saved_, run_));
    if (checkpoint_ && now.isValid())
        checkpoint_->tick(nowTick, runText_, now, locale_);
}

void RunMeter::keepNow(quint64 nowTick, const QDateTime& now) {
    update(nowTick);
    if (checkpoint_)
        checkpoint_->writeNow(nowTick, runText_, now, locale_);
}

RunCheckpoint RunMeter::record(const QDateTime& end) const {
    return checkpoint_->at(runText_, end, locale_);
}

RunCheckpoint RunMeter::finish(quint64 nowTick, const QDateTime& end) {
    checkpoint_->stop();
    // Within its first second a run that no tick has counted yet keeps an empty run time.
    if (hasCounted() || (nowTick > startTick_ && nowTick - startTick_ >= 1000))
        update(nowTick);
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
