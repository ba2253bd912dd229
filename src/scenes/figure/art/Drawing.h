#pragma once

#include "game/Engine.h"

namespace liftora {

/// A square SVG picture in the game's inked style, painted from back to front.
class Drawing {
public:
    static constexpr std::uint32_t Ink = 0x2b2140;

    Drawing(int size, float inkWidth)
        : size(size)
        , inkWidth(inkWidth)
    {
    }

    /// A filled shape with an ink outline.
    Drawing& Shape(std::string_view path, std::uint32_t color);
    /// The same without outline.
    Drawing& Patch(std::string_view path, std::uint32_t color, float opacity = 1);
    /// A thick line with round ends and an ink outline.
    Drawing& Stroke(std::string_view path, std::uint32_t color, float width);
    /// The same without outline.
    Drawing& Line(std::string_view path, std::uint32_t color, float width);
    std::string Svg() const;

    static std::string Oval(float x, float y, float radiusX, float radiusY);
    static std::string Circle(float x, float y, float radius) { return Oval(x, y, radius, radius); }
    static std::string Rounded(float x, float y, float width, float height, float radius);

private:
    int size;
    float inkWidth;
    std::string body;
};

} // namespace liftora
