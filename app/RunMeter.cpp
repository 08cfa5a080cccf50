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

void RunMeter::update(quint64 nowTick) {
    // The tick source counts 32 bits and wraps every 49.7 days, so the difference is taken
    // in that width: a wrap between start and now is harmless. Once the source counts
    // 64 bits, this is plain nowTick - startTick_.
    const quint64 elapsed = quint32(nowTick - startTick_);
    run_ = durationOf(elapsed);
    runText_ = durationText(run_);
    totalText_ = durationText(addRunToTotal(saved_, run_));
}

QString RunMeter::historyLine(const QDateTime& end, const QLocale& locale) const {
    return ::historyLine(historyDateText(startedAt_.date()),
                         timeOfDayText(startedAt_.time(), locale), end.date(),
                         timeOfDayText(end.time(), locale), totalText_, runText_);
}
