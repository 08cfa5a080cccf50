// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// A 64-bit millisecond tick count, the time base of every measured duration. It never
// wraps in practice (585 million years), so a run of months or years measures right.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual quint64 tickCount() const = 0;
};

// Milliseconds of CLOCK_BOOTTIME: monotonic, and it keeps counting while the machine is
// suspended, so a run includes the time the lid was closed.
class BootTimeTickSource : public TickSource {
public:
    quint64 tickCount() const override;
};
