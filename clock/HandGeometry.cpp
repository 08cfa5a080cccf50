// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/HandGeometry.h"

#include <cmath>
#include <numbers>

namespace {

Hand handAt(int penWidth, double length, double angle) {
    // Screen y grows downward, so the cosine is subtracted: angle 0 ends at (80, 80 - length), a
    // quarter turn at (80 + length, 80).
    return {penWidth, QPointF(80.0 + length * std::sin(angle), 80.0 - length * std::cos(angle))};
}

int roundHalfEven(double v) {
    return int(std::nearbyint(v));
} // default mode: to even

} // namespace

QPoint Hand::pixel() const {
    return {roundHalfEven(end.x()), roundHalfEven(end.y())};
}

Hands handsAt(int hour, int minute, int second) {
    constexpr double sixPi = 6 * std::numbers::pi / 180;
    constexpr double thirtyPi = 30 * std::numbers::pi / 180;
    // The minutes move the hour hand on, so 3:30 gives 3.5 * 30 = 105 degrees; the minute hand
    // ignores the seconds.
    return {handAt(1, 70, second * sixPi), handAt(3, 68, minute * sixPi),
            handAt(5, 50, (hour + minute / 60.0) * thirtyPi)};
}
