#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns. It stops at about 14,000 years either way.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    /// NaN gives 0.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return double(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The fields of "d hh:mm:ss", each with the sign of the whole.
    int Days() const { return int(ticks / TicksPerSecond / 86400); }
    int Hours() const { return int(ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return int(ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return int(ticks / TicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time of day, with no zone, in the years 1 to 9999; arithmetic stops at those ends. The default value is
/// the earliest.
class DateTime {
public:
    DateTime() = default;
    /// Throws when there is no such date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "MM/dd/yyyy HH:mm:ss", "M/d/yyyy h:mm:ss AM" and ISO 8601, each with or without the time of day. An ISO
    /// zone is applied, giving UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// "yyyy-MM-ddTHH:mm:ss".
    std::string ToIso() const;
    /// Ticks of 100 ns since the start of year 1.
    std::int64_t Ticks() const { return ticks; }
    double UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The midnight that starts this day.
    DateTime Date() const { return FromTicks(ticks - TimeOfDay().ticks); }
    TimeSpan TimeOfDay() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr): a false alarm in 14.

private:
    std::int64_t ticks = 0;
};

} // namespace engine
