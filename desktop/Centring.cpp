// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Centring.h"

namespace {

// (a - b) / 2 rounded to the nearest integer, a half to the even neighbour.
int halfDifference(int a, int b) {
    const int d = a - b;
    const int floorHalf = d >> 1; // arithmetic shift: the floor, also for negative d
    if (d % 2 == 0)
        return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

} // namespace

QPoint centredOver(const QRect& ownerFrame, const QSize& boxFrame) {
    return {halfDifference(ownerFrame.width(), boxFrame.width()) + ownerFrame.left(),
            halfDifference(ownerFrame.height(), boxFrame.height()) + ownerFrame.top()};
}
