#pragma once

#include "engine/storage/DateTime.h"

namespace engine {

/// The wall clock. The game reads the date only through `Clock::Now` and `Clock::UtcNow`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time. Both may be called from any thread.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);

    virtual DateTime Utc() const = 0;
    /// Local time less UTC, at that moment.
    virtual TimeSpan ZoneOffset(DateTime utc) const = 0;
};

/// The machine's own date and time zone.
class SystemClock final : public Clock {
public:
    DateTime Utc() const override;
    TimeSpan ZoneOffset(DateTime utc) const override;
};

} // namespace engine
