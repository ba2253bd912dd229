/*
 * Collects SVG path elements in one string and wraps them in a square picture at the end. Later
 * elements cover earlier ones, so the order of calls is the order of depth. The static helpers
 * return path data that begins with an absolute move, so several can be joined with + and painted
 * as one.
 */
#include "scenes/figure/art/Drawing.h"

namespace liftora {

Drawing& Drawing::Shape(std::string_view path, std::uint32_t color)
{
    body += fmt::format(R"(<path d="{}" fill="#{:06x}" stroke="#{:06x}" stroke-width="{}" stroke-linejoin="round"/>)",
        path, color, Ink, inkWidth);
    return *this;
}

Drawing& Drawing::Patch(std::string_view path, std::uint32_t color, float opacity)
{
    body += fmt::format(R"(<path d="{}" fill="#{:06x}" fill-opacity="{}"/>)", path, color, opacity);
    return *this;
}

Drawing& Drawing::Stroke(std::string_view path, std::uint32_t color, float width)
{
    return Line(path, Ink, width + 2 * inkWidth).Line(path, color, width);
}

Drawing& Drawing::Line(std::string_view path, std::uint32_t color, float width)
{
    body += fmt::format(R"(<path d="{}" fill="none" stroke="#{:06x}" stroke-width="{}" stroke-linecap="round" )"
                        R"(stroke-linejoin="round"/>)",
        path, color, width);
    return *this;
}

std::string Drawing::Svg() const
{
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}</svg>)", size,
        body);
}

std::string Drawing::Oval(float x, float y, float radiusX, float radiusY)
{
    return fmt::format(
        "M{0} {1}a{2} {3} 0 1 0 {4} 0a{2} {3} 0 1 0 -{4} 0z", x - radiusX, y, radiusX, radiusY, 2 * radiusX);
}

std::string Drawing::Rounded(float x, float y, float width, float height, float radius)
{
    // Two radii come off each side, so the radius may be at most half the shorter side.
    return fmt::format("M{0} {1}h{2}q{4} 0 {4} {4}v{3}q0 {4} -{4} {4}h-{2}q-{4} 0 -{4} -{4}v-{3}q0 -{4} {4} -{4}z",
        x + radius, y, width - 2 * radius, height - 2 * radius, radius);
}

} // namespace liftora
