#include "scenes/kit/Palette.h"

namespace liftora::kit {
namespace {

std::string Hex(Color color)
{
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Rounded(float x, float y, float width, float height, float radius, Color color)
{
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="#{}" fill-opacity="{}"/>)", x, y,
        width, height, radius, Hex(color), color.a);
}

/// `slice` is the borders, "left top right bottom"; `draw` gives the shapes.
Sprite Shape(const std::string& name, Vec2 size, std::string_view slice, std::function<std::string()> draw)
{
    Sprite sprite = "kit/" + name;
    if (!sprite.Exists()) {
        Sprite::Define(sprite.Path(), [=] {
            return fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                R"(data-slice="{2}">{3}</svg>)",
                size.x, size.y, slice, draw());
        });
    }
    return sprite;
}

std::string Slab(Tone tone)
{
    return Rounded(0, 0, 96, 96, 27, Ink) + Rounded(4, 4, 88, 88, 23, tone.lip) + Rounded(4, 4, 88, 79, 23, tone.face);
}

} // namespace

Sprite FaceSprite(Tone tone)
{
    return Shape("face_" + Hex(tone.face) + Hex(tone.lip), {96, 96}, "30 30 30 38",
        [tone] { return Slab(tone) + Rounded(13, 9, 70, 15, 7.5f, colors::White.WithAlpha(0.32f)); });
}

Sprite CardSprite(Tone tone)
{
    return Shape("card_" + Hex(tone.face) + Hex(tone.lip), {96, 96}, "30 30 30 38", [tone] { return Slab(tone); });
}

Sprite PlateSprite(Color color)
{
    return Shape("plate_" + Hex(color), {64, 64}, "22 22 22 22",
        [color] { return Rounded(0, 0, 64, 64, 20, Ink) + Rounded(4, 4, 56, 56, 16, color); });
}

Sprite PillSprite(Color color)
{
    return Shape("pill_" + Hex(color), {44, 42}, "20 20 20 20",
        [color] { return Rounded(0, 0, 44, 42, 20, Ink) + Rounded(4, 4, 36, 34, 16, color); });
}

Sprite FillSprite(Color color)
{
    return Shape("fill_" + Hex(color), {44, 42}, "20 20 20 20", [color] {
        return Rounded(0, 0, 44, 42, 20, color) + Rounded(11, 6, 22, 9, 4.5f, colors::White.WithAlpha(0.32f));
    });
}

Sprite FlatSprite()
{
    return Shape("flat", {64, 64}, "22 22 22 22", [] { return Rounded(0, 0, 64, 64, 20, colors::White); });
}

} // namespace liftora::kit
