#pragma once

#include "engine/storage/DateTime.h"
#include "game/Engine.h"

#include <string>
#include <string_view>

namespace liftora {

/// The texts of amounts and times, as the player sees them. Halves round to the even neighbour.
class Util {
public:
    /// A short amount with `index` decimals at most: 1.5K, 2M, 1aa.
    static std::string Convert(double input, int index = 1);
    /// The same in single precision, with no decimal from 100 units up.
    static std::string Convert1(float input);

    /// The two largest units: "2h 5m".
    static std::string ConvertTime(int second);
    /// "05:07:09", with the days in front from one day up.
    static std::string ConvertTime1(int second);
    /// Minutes and seconds: "65:09".
    static std::string ConvertTime2(int second);

    /// Whole seconds between two times, never negative.
    static int CalculateTime(DateTime oldTime, DateTime newTime);
    /// Seconds from a stored time to now; 0 when the text is not a time.
    static int Offline(std::string_view dateTime);
    /// Labels the local moment within its year, with every month counted as 30 days.
    static int timeNow();
};

/// Reads stored times and writes countdowns.
class DateTimeConverter {
public:
    /// 1 January 1999 when the text is not a time.
    static DateTime ToDateTime(std::string_view time);
    /// "05:07" or "02:05:07", without whole days; empty once the time has come.
    static std::string ToCountDown(DateTime pointTime);
};

/// A stored local time as UTC, or `defaultValue` when the text is not a time.
DateTime ToDateTime(std::string_view str, DateTime defaultValue);

/// Component-wise products.
namespace VectorExtend {

inline Vec3 Multi(Vec3 a, Vec3 b)
{
    return a * b;
}
inline Vec3 Multi(Vec3 a, float x, float y, float z)
{
    return a * Vec3(x, y, z);
}
inline Vec2 Multi(Vec2 a, Vec2 b)
{
    return a * b;
}

} // namespace VectorExtend

} // namespace liftora
