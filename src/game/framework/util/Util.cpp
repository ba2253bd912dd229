/*
 * Writes amounts and times as short texts and measures the seconds between moments. An amount is
 * scaled by thousands, rounded, printed and given its suffix, in that order; the two amount
 * converters share this path and differ in precision and in the decimals they ask for. Nothing is
 * kept between calls.
 */
#include "game/framework/util/Util.h"

namespace liftora {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int LastPower = 30; ///< Of 1000: the largest that has a suffix.
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;

// `power` counts thousands and must lie between 1 and LastPower. Powers 1 to 4 take K, M, B and T;
// 5 gives "aa" and 30 gives "az".
std::string Suffix(int power)
{
    constexpr std::string_view Named = "KMBT";
    if (power <= int(Named.size()))
        return {Named[power - 1]};
    return {'a', char('a' + power - 1 - int(Named.size()))};
}

double Round(double value, int decimals)
{
    constexpr double AlwaysWhole = 1e16;
    // Written as a negation so that NaN, which fails the comparison, leaves here too, as infinity
    // does. Doubles this large have no fraction to round.
    if (!(std::abs(value) < AlwaysWhole))
        return value;
    const double factor = std::pow(10.0, std::clamp(decimals, 0, DoubleDigits));
    return std::nearbyint(value * factor) / factor;
}

std::string NumberText(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

/// `decimals` gives the number of decimals for a value that has been scaled by a power of 1000.
template <class Number, class Decimals>
std::string ShortAmount(Number input, int digits, Decimals decimals)
{
    Number scaled = input;
    for (int power = 0; power <= LastPower; ++power) {
        scaled = Number(input / std::pow(1000.0, power));
        // 1500 fails at power 0 and passes at power 1 as 1.5, which gives "1.5K". A negative
        // amount passes at once, without a suffix; NaN never passes and is printed after the loop.
        if (scaled < 1000)
            return NumberText(Round(scaled, decimals(scaled, power)), digits) + (power > 0 ? Suffix(power) : "");
    }
    return NumberText(scaled, digits);
}

std::string TwoDigits(int value)
{
    return fmt::format("{:02}", std::max(value, 0));
}

std::string Unless0(int value, char unit)
{
    return value > 0 ? fmt::format("{}{}", value, unit) : "";
}

bool NamesZone(std::string_view text)
{
    // The search starts at the first colon because the dashes of a date would pass for an offset.
    // Without a colon, no zone is named.
    const std::size_t timeOfDay = text.find(':');
    return timeOfDay != text.npos && text.find_first_of("Zz+-", timeOfDay) != text.npos;
}

} // namespace

std::string Util::Convert(double input, int index)
{
    return ShortAmount(input, DoubleDigits, [index](double, int) { return index; });
}

std::string Util::Convert1(float input)
{
    return ShortAmount(input, FloatDigits, [](float scaled, int power) { return power == 0 || scaled < 100 ? 1 : 0; });
}

std::string Util::ConvertTime(int second)
{
    const int hours = second % Day / Hour;
    const int minutes = second % Hour / Minute;
    const int seconds = second % Minute;
    if (second >= Day)
        return fmt::format("{}d {}", second / Day, Unless0(hours, 'h'));
    if (hours > 0)
        return fmt::format("{}h {}", hours, Unless0(minutes, 'm'));
    if (minutes == 0)
        return fmt::format("{}s", seconds);
    return fmt::format("{}m {}", minutes, Unless0(seconds, 's'));
}

std::string Util::ConvertTime1(int second)
{
    const std::string clock
        = TwoDigits(second % Day / Hour) + ":" + TwoDigits(second % Hour / Minute) + ":" + TwoDigits(second % Minute);
    return second >= Day ? TwoDigits(second / Day) + ":" + clock : clock;
}

std::string Util::ConvertTime2(int second)
{
    return TwoDigits(second / Minute) + ":" + TwoDigits(second % Minute);
}

int Util::CalculateTime(DateTime oldTime, DateTime newTime)
{
    return SaturateToInt(double(std::abs((newTime - oldTime).ticks / TimeSpan::TicksPerSecond)));
}

int Util::Offline(std::string_view dateTime)
{
    const auto since = DateTime::Parse(dateTime);
    return since ? SaturateToInt(std::nearbyint((Clock::Now() - *since).TotalSeconds())) : 0;
}

int Util::timeNow()
{
    const DateTime now = Clock::Now();
    // The year is left out, so the value falls back at new year. 31 December counts as day 391,
    // some 33.8 million seconds, which an int holds.
    return (now.Month() * 30 + now.Day()) * Day + now.Hour() * Hour + now.Minute() * Minute + now.Second();
}

DateTime DateTimeConverter::ToDateTime(std::string_view time)
{
    return DateTime::Parse(time).value_or(DateTime(1999, 1, 1));
}

std::string DateTimeConverter::ToCountDown(DateTime pointTime)
{
    const TimeSpan remaining = pointTime - Clock::Now();
    if (remaining.ticks <= 0)
        return {};
    const std::string tail = TwoDigits(remaining.Minutes()) + ":" + TwoDigits(remaining.Seconds());
    return remaining.Hours() == 0 ? tail : TwoDigits(remaining.Hours()) + ":" + tail;
}

DateTime ToDateTime(std::string_view str, DateTime defaultValue)
{
    const auto parsed = DateTime::Parse(str);
    if (!parsed)
        return defaultValue;
    // A text that names its zone is used as parsed. Any other is taken as local time, and the
    // offset asked for at that stored time, not at the present, comes off: seven hours ahead of
    // UTC, 10:00 becomes 03:00.
    return NamesZone(str) ? *parsed : *parsed - Service<Clock>().ZoneOffset(*parsed);
}

} // namespace liftora
