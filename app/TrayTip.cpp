// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrayTip.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype kLongestTip = 63; // the most a tray takes

} // namespace

TipRefresh tipRefresh(const TipState& state) {
    if (!state.iconShown)
        return TipRefresh::Never;
    if (state.showing)
        return TipRefresh::EverySecond;
    if (!state.keptByTray)
        return TipRefresh::Never;
    return state.countdown ? TipRefresh::EverySecond : TipRefresh::EveryMinute;
}

QString runTipText(const Duration& run, bool toTheMinute) {
    //: tray tip, followed by the run time "000 : 00 : 00 : 00"; the whole tip fits 63 characters
    const QString prefix =
        QCoreApplication::translate("TrayTip", "Tempik 2.1; dnes program běží: ");
    if (!toTheMinute)
        return prefix + durationText(run);
    const QString clock =
        QCoreApplication::translate("TrayTip", "%1 h %2 min").arg(run.hours).arg(run.minutes);
    if (run.days == 0)
        return prefix + clock;
    return prefix + QCoreApplication::translate("TrayTip", "%1 d %2").arg(run.days).arg(clock);
}

QString runTipText(const Duration& run, bool toTheMinute, quint64 asleepMs) {
    const quint64 minutes = asleepMs / 60000;
    if (minutes == 0)
        return runTipText(run, toTheMinute);
    const QString asleep =
        QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    const auto withSleep = [&](bool minute) {
        //: tray tip: the run's tip, then the time asleep as hours:minutes ("2:05"); the whole
        //: tip fits 63 characters
        return QCoreApplication::translate("TrayTip", "%1, spánek %2")
            .arg(runTipText(run, minute), asleep);
    };
    const QString text = withSleep(toTheMinute);
    return toTheMinute || text.size() <= kLongestTip ? text : withSleep(true);
}
