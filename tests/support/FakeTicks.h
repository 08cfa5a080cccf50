// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fake clock pair, apart from the other fakes so that tests of the core alone can use it.

#include "platform/TickSource.h"

// `value` is the boot-time count; sleep() plays a suspend: boot time goes on while the awake
// count stands still.
class FakeTicks : public TickSource {
public:
    quint64 value = 1000;
    quint64 slept = 0;
    quint64 tickCount() const override { return value; }
    quint64 awakeCount() const override { return value - slept; }
    void advance(quint64 ms) { value += ms; }
    void sleep(quint64 ms) {
        value += ms;
        slept += ms;
    }
};
