#include "platform/TickSource.h"

#include <ctime>

quint32 BootTimeTickSource::tickCount() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const quint64 ms = quint64(ts.tv_sec) * 1000u + quint64(ts.tv_nsec) / 1000000u;
    return quint32(ms); // keeps the low 32 bits: the count wraps like the Windows tick
}
