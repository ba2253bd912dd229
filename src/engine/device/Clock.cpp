/*
 * Reads the date from the provided `Clock` service, so replacing that service changes what the
 * three static functions return. `Now` takes the UTC time and adds the zone offset; `SystemClock`
 * answers both from the operating system.
 */
#include "engine/device/Clock.h"

#include "engine/core/Application.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime Clock::Now()
{
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow()
{
    return Service<Clock>().Utc();
}

DateTime Clock::ToLocal(DateTime utc)
{
    // The offset is asked for at `utc` itself, so a summer date gets summer time even in winter.
    return utc + Service<Clock>().ZoneOffset(utc);
}

DateTime SystemClock::Utc() const
{
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

TimeSpan SystemClock::ZoneOffset(DateTime utc) const
{
    const auto moment = std::time_t(utc.UnixSeconds());
    std::tm local{};
    // `tm_gmtoff` counts seconds east of UTC; a failed conversion gives a zero offset.
    return localtime_r(&moment, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan{};
}

} // namespace engine
