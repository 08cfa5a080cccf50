// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LocaleTexts.h"

#include <QRegularExpression>

#include <optional>
#include <utility>

namespace {

// The format of the last locale asked for: the clock asks for the same one every second.
template <typename Make> QString keptFormat(const QLocale& locale, Make make) {
    thread_local std::optional<std::pair<QLocale, QString>> kept;
    if (!kept || kept->first != locale)
        kept.emplace(locale, make(locale));
    return kept->second;
}

QString makeLongTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Qt's long format carries the zone ("t", "tt", "tttt"); a desk clock shows none.
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?\\s*"));
    format.remove(zone);
    if (!format.contains(QLatin1Char('s')))
        format = locale.timeFormat(QLocale::ShortFormat) + QStringLiteral(":ss");
    return format.trimmed();
}

QString makeShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

} // namespace

QString longTimeFormat(const QLocale& locale) {
    // Each function its own kept format: a template instance per lambda type.
    return keptFormat(locale, [](const QLocale& l) { return makeLongTimeFormat(l); });
}

QString longTimeText(const QTime& time, const QLocale& locale) {
    return locale.toString(time, longTimeFormat(locale));
}

QString shortDateFormat(const QLocale& locale) {
    return keptFormat(locale, [](const QLocale& l) { return makeShortDateFormat(l); });
}

QString shortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}
