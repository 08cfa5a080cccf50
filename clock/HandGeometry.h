// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>

// The clock's three hands on a 160 x 160 face centred on (80, 80): pen width, and the end
// point of the line drawn from the centre. Angles run clockwise from 12 o'clock.

struct Hand {
    int penWidth;
    QPointF end;          // exact
    QPoint pixel() const; // the end rounded to the nearest pixel, halves to even
};

struct Hands {
    Hand second;
    Hand minute;
    Hand hour;
};

constexpr QPoint kFaceCentre{80, 80};

Hands handsAt(int hour, int minute, int second);
