/*
 * Stores a date as one count of ticks from the start of year 1, and converts it to and from
 * calendar fields, Unix seconds and text. `TicksOf` checks and converts fields for both the
 * constructor and `Parse`, while `CivilDate` goes the other way for the date getters. `Parse`
 * walks the text with a `Scanner` that remembers failure, and judges the result only at the end.
 */
#include "engine/storage/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::int64_t TicksPerDay = 86400 * TimeSpan::TicksPerSecond;
constexpr std::int64_t DaysBefore1970 = 719162;
// The years 1 to 9999 have 3652059 days, so this is the last tick of 31 December 9999.
constexpr std::int64_t LastTick = 3652059 * TicksPerDay - 1;

std::chrono::year_month_day CivilDate(std::int64_t ticks)
{
    // The division drops the time of day. Tick 0 becomes day -719162 from 1970, which is 1 January
    // of year 1.
    return std::chrono::sys_days(std::chrono::days(ticks / TicksPerDay - DaysBefore1970));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23)
        || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The day was only checked against 31 so far; this refuses 30 February, or 29 February outside
    // a leap year.
    if (!date.ok())
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBefore1970;
    return days * TicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

/// Takes a date apart from the front. Once something does not fit, `failed` stays set.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Accept(std::string_view text)
    {
        const bool found = rest.starts_with(text);
        rest.remove_prefix(found ? text.size() : 0);
        return found;
    }

    // Needs at least one digit and stops after `mostDigits`: with 2, "123" gives 12 and leaves "3"
    // for the next step to reject.
    int Number(int mostDigits)
    {
        failed = failed || !AtDigit();
        int value = 0;
        for (; mostDigits > 0 && AtDigit(); --mostDigits, rest.remove_prefix(1))
            value = value * 10 + (rest.front() - '0');
        return value;
    }

    int NumberAfter(std::string_view separator, int mostDigits)
    {
        // `Accept` stands first so that the separator is consumed even after an earlier failure.
        failed = !Accept(separator) || failed;
        return Number(mostDigits);
    }

    std::int64_t FractionTicks()
    {
        std::int64_t ticks = 0;
        // Each digit is worth a tenth of the one before: ".25" adds two tenths and five hundredths
        // of a second. Once `unit` reaches 0, further digits are consumed but add nothing.
        for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10)
            ticks += Number(1) * unit;
        return ticks;
    }

    // Reads "+05:30", "+0530" or "+05", or an optional "Z". The first gives 5 * 3600 + 30 * 60 =
    // 19800 seconds in ticks, the time ahead of UTC.
    std::int64_t ZoneTicks()
    {
        const int sign = Accept("+") ? 1 : Accept("-") ? -1 : 0;
        if (sign == 0) {
            Accept("Z");
            return 0;
        }
        const int hours = Number(2);
        const int minutes = Accept(":") || AtDigit() ? Number(2) : 0;
        return sign * (hours * 3600 + minutes * 60) * TimeSpan::TicksPerSecond;
    }
};

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Wider than the whole calendar, which spans about 3.16e11 seconds. Clamping before the
    // multiplication keeps infinite and huge values away from `llround`; NaN would pass through
    // the clamp, so it becomes 0 separately.
    constexpr double Limit = 4.5e11;
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -Limit, Limit) * TicksPerSecond)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto valid = TicksOf(year, month, day, hour, minute, second);
    if (!valid)
        throw std::out_of_range("there is no such date");
    ticks = *valid;
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    DateTime date;
    // Out-of-range counts stop at the first or last moment of the calendar, whereas the
    // constructor throws for impossible fields.
    date.ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    return date;
}

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return FromTicks(DaysBefore1970 * TicksPerDay) + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For blank text `find_last_not_of` gives `npos`, and adding 1 wraps to 0, so the scanner gets
    // nothing and the first `Number` fails.
    Scanner in{text.substr(0, text.find_last_not_of(' ') + 1)};

    const int first = in.Number(4);
    // The first separator decides the form: a dash means year-month-day, otherwise month/day/year
    // is expected. So "12/31/2024" is read, while "31/12/2024" fails for its month 31.
    const bool iso = in.rest.starts_with('-');
    const int middle = in.NumberAfter(iso ? "-" : "/", 2);
    const int last = iso ? in.NumberAfter("-", 2) : in.NumberAfter("/", 4);

    int hour = 0, minute = 0, second = 0;
    std::int64_t adjustment = 0;
    if (in.Accept(" ") || in.Accept("T")) {
        hour = in.Number(2);
        minute = in.NumberAfter(":", 2);
        second = in.Accept(":") ? in.Number(2) : 0;
        adjustment = in.Accept(".") ? in.FractionTicks() : 0;
        if (const bool afternoon = in.Accept(" PM"); afternoon || in.Accept(" AM")) {
            in.failed = in.failed || hour > 12;
            // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
            hour = hour % 12 + (afternoon ? 12 : 0);
        } else if (iso) {
            // Subtracted to reach UTC: "2024-03-01T01:00:00+02:00" becomes 23:00 on 29 February.
            // Working in ticks carries the change across days and months.
            adjustment -= in.ZoneTicks();
        }
    }

    const auto ticks
        = iso ? TicksOf(first, middle, last, hour, minute, second) : TicksOf(last, first, middle, hour, minute, second);
    // Leftover text is refused too, such as a zone after a slash date.
    if (!ticks || in.failed || !in.rest.empty())
        return std::nullopt;
    return FromTicks(*ticks + adjustment);
}

std::string DateTime::ToString() const
{
    // Month first, the order that `Parse` expects with slashes. Fractions of a second are lost.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToIso() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

double DateTime::UnixSeconds() const
{
    return TimeSpan{ticks - DaysBefore1970 * TicksPerDay}.TotalSeconds();
}

int DateTime::Year() const
{
    return int(CivilDate(ticks).year());
}

int DateTime::Month() const
{
    return int(unsigned(CivilDate(ticks).month()));
}

int DateTime::Day() const
{
    return int(unsigned(CivilDate(ticks).day()));
}

// Sunday is 0. For 1 January 1970, (719162 + 1) % 7 gives 4, a Thursday.
int DateTime::DayOfWeek() const
{
    // The first day of year 1 was a Monday.
    return int((ticks / TicksPerDay + 1) % 7);
}

TimeSpan DateTime::TimeOfDay() const
{
    return {ticks % TicksPerDay};
}

} // namespace engine
