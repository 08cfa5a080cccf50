// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// Two readings of the kernel's clocks taken together, in milliseconds: `boot` keeps counting
// while the computer is suspended or hibernated, `awake` stands still meanwhile. Between two
// readings, the growth of boot minus the growth of awake is the time the computer slept.
struct TickReading {
    quint64 boot = 0;
    quint64 awake = 0;
};

// A 64-bit millisecond tick count, the time base of every measured duration. It never
// wraps in practice (585 million years), so a run of months or years measures right.
class TickSource {
public:
    virtual ~TickSource() = default;
    // The count that includes sleep: a stopwatch and a run measure real time elapsed.
    virtual quint64 tickCount() const = 0;
    // The count that stops while the computer sleeps.
    virtual quint64 awakeCount() const = 0;
    TickReading reading() const {
        // Awake first: then the boot reading is never the older one, and a slept time read
        // between the two can only come out a little too long, which the meter clamps.
        const quint64 awake = awakeCount();
        return {tickCount(), awake};
    }
};

// Milliseconds of CLOCK_BOOTTIME, which keeps counting while the machine is suspended, and
// of CLOCK_MONOTONIC, which does not; both start at the same boot, so their difference is
// the time slept since it.
class BootTimeTickSource : public TickSource {
public:
    quint64 tickCount() const override;
    quint64 awakeCount() const override;
};

// For the whole-program tests, which cannot suspend the machine: the environment variable
// TEMPIK_TEST_SLEPT_MS names a file holding a number of milliseconds, read at every reading,
// by which the boot-time count runs ahead of the awake count, as after so long a suspend.
// Without the variable it is the plain BootTimeTickSource.
class PlayedSleepTickSource : public BootTimeTickSource {
public:
    PlayedSleepTickSource();
    quint64 tickCount() const override;

private:
    QString file_;
};
