#pragma once

#include <QtGlobal>

// A millisecond tick count that wraps at 2^32, the time base of every measured duration.
// Durations are always (later - earlier) in unsigned 32-bit arithmetic, so a wrap of the
// counter in between does not disturb them.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual quint32 tickCount() const = 0;
};

// Milliseconds of CLOCK_BOOTTIME, which keeps counting while the machine is suspended.
class BootTimeTickSource : public TickSource {
public:
    quint32 tickCount() const override;
};
