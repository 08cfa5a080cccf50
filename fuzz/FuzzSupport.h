// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the fuzz targets share: a check that stops the run like a crash, so libFuzzer keeps
// the input that broke it, the input's bytes read as a text file's lines, and the locales
// a history may have been written under.

#include "platform/TextFile.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Stops the run when something the target states about the code does not hold.
inline void fuzzCheck(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The bytes as the program reads a text file of its own.
inline QStringList fileLines(const std::vector<char>& bytes) {
    return TextFile::decodeLines(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

// One of the locales a user's session may have: Czech, German, English with AM/PM, a mark
// before the hour (Korean), digits of another script (Arabic), and the C locale. The choice
// takes one byte from the end of the input, so a real file is a good seed as it is.
inline QLocale pickLocale(FuzzedDataProvider& input) {
    static const QLocale locales[] = {
        QLocale(QLocale::Czech, QLocale::Czechia),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::Korean, QLocale::SouthKorea),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale::c(),
    };
    constexpr size_t count = sizeof locales / sizeof locales[0];
    return locales[input.ConsumeIntegralInRange<size_t>(0, count - 1)];
}
