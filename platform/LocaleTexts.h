// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QLocale>
#include <QTime>

// The locale's long time text: its time format with seconds and without a time zone
// ("H:mm:ss" in Czech).
QString longTimeFormat(const QLocale& locale);
QString longTimeText(const QTime& time, const QLocale& locale);

// The locale's short date text with a four-digit year ("d.M.yyyy"-style in Czech).
QString shortDateFormat(const QLocale& locale);
QString shortDateText(const QDate& date, const QLocale& locale);
