/*
 * Draws the battle's pictures as SVG and files them under sprite names. DefinePictures pairs a
 * name with a function that returns the markup, built by Drawing from path strings, and Digit is
 * the shared source of the digits' names. RegisterBattle calls DefinePictures before it registers
 * the scenes.
 */
#include "scenes/battle/BattleParts.h"
#include "scenes/figure/art/Drawing.h"

namespace liftora::battle {
namespace {

using D = Drawing;

constexpr std::uint32_t Gold = 0xffc533;
constexpr std::uint32_t White = 0xffffff;

/// The middle lines of the digits, in a square of 100.
constexpr std::array DigitStrokes{
    "M50 20c-25 0 -25 60 0 60s25 -60 0 -60z",
    "M37 31l16 -11v60",
    "M33 33c3 -19 36 -17 34 3c-1 15 -24 27 -34 44h36",
    "M34 27c10 -14 35 -6 31 9q-3 11 -17 12c28 0 26 32 1 32q-11 0 -17 -8",
    "M60 80v-60l-29 42h40",
    "M66 20h-28l-3 26c30 -12 44 22 24 32q-14 6 -26 -5",
    "M61 21c-34 -2 -38 59 -10 59c23 0 24 -35 1 -35q-14 0 -18 14",
    "M32 20h37l-25 60",
    "M50 47c-21 -3 -19 -27 0 -27s21 24 0 27c-25 4 -22 33 0 33s25 -29 0 -33z",
    "M39 79c34 2 38 -59 10 -59c-23 0 -24 35 -1 35q14 0 18 -14",
};

// The digits' lines run from y = 20 to 80. A stroke of 16 adds 8 on either side, so the ink stays
// between 12 and 88 of the 100.
std::string Glyph(const char* stroke)
{
    return Drawing(100, 6).Stroke(stroke, Gold, 16).Svg();
}

/// A star with `points` tips about (x, y).
std::string Star(float x, float y, float outer, float inner, int points)
{
    std::string path;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Corners alternate between tips and notches, and angle 0 points up. Five points make ten
        // corners, 36 degrees apart.
        const float angle = Pi * float(corner) / float(points);
        const float radius = corner % 2 == 0 ? outer : inner;
        path += fmt::format(
            "{}{:.1f} {:.1f}", corner == 0 ? 'M' : 'L', x + radius * std::sin(angle), y - radius * std::cos(angle));
    }
    return path + "z";
}

/// A shield that gains ribbons, wings and a crown with the rank, from 0.
std::string Badge(int rank)
{
    constexpr std::array<std::array<std::uint32_t, 2>, 5> Metals{{
        {0xe39a5c, 0xb56a35},
        {0xdfe3f0, 0x9ea3bf},
        {Gold, 0xd98a12},
        {0x5fe0d2, 0x1a9e96},
        {0xb18cff, 0x6f4fd6},
    }};
    // at() throws for a rank outside 0 to 4.
    const auto [face, shade] = Metals.at(rank);

    Drawing badge(128, 5);
    // Ribbons, wings and crown go in before the shield, which then covers their inner ends. The
    // tests add up: rank 4 gets all three.
    if (rank >= 1)
        badge.Shape("M42 84l-8 36l16 -6l10 8l4 -30zM86 84l8 36l-16 -6l-10 8l-4 -30z", 0xf0484f);
    if (rank >= 3) {
        badge.Shape("M36 44l-30 -12q0 16 8 22l-4 2q4 12 14 14q2 10 16 12z", White);
        badge.Shape("M92 44l30 -12q0 16 -8 22l4 2q-4 12 -14 14q-2 10 -16 12z", White);
    }
    if (rank >= 4)
        badge.Shape("M44 32l-4 -22l14 9l10 -14l10 14l14 -9l-4 22z", Gold);
    badge.Shape("M64 24q16 10 34 10v30q0 30 -34 46q-34 -16 -34 -46v-30q18 0 34 -10z", face);
    badge.Patch("M64 36q12 7 24 8v20q0 22 -24 35q-24 -13 -24 -35v-20q12 -1 24 -8z", shade);
    // The star's outer radius is 15, then 18, then 21 from rank 2 on.
    return badge.Patch(Star(64, 66, 15 + float(std::min(rank, 2)) * 3, 8.5f, 5), White).Svg();
}

} // namespace

// Gives a name, not a drawing: 7 becomes battle/digit_7. There are pictures for 0 to 9.
Sprite Digit(int digit)
{
    return fmt::format("battle/digit_{}", digit);
}

void DefinePictures()
{
    // A half circle of radius 146 about (180, 180), from left to right. Being constexpr, it can be
    // read in the lambdas without a capture.
    constexpr const char* Arc = "M34 180a146 146 0 0 1 292 0";

    for (int digit = 0; digit < int(DigitStrokes.size()); ++digit)
        Sprite::Define(Digit(digit).Path(), [digit] { return Glyph(DigitStrokes[digit]); });
    Sprite::Define("battle/minus", [] { return Glyph("M40 52h24"); });
    // Names count from 1 and Badge from 0, so rank_1 is Badge(0).
    for (int rank = 0; rank < 5; ++rank)
        Sprite::Define(fmt::format("ranks/rank_{}", rank + 1), [rank] { return Badge(rank); });

    Sprite::Define("battle/gauge_track", [] { return Drawing(360, 5).Stroke(Arc, 0x4a4263, 44).Svg(); });
    Sprite::Define("battle/gauge_fill", [] {
        Drawing fill(360, 5);
        // The orange covers the last fifth of the arc, from about 54 to 90 degrees right of the
        // top.
        fill.Line(Arc, Gold, 44).Line("M298 94a146 146 0 0 1 28 86", 0xff7a3d, 44);
        return fill.Line("M24 176a156 156 0 0 1 312 0", 0xffe58a, 7).Svg();
    });
    // Points straight up when unturned, its tip 166 from the centre.
    Sprite::Define("battle/needle", [] { return Drawing(360, 5).Shape("M180 14l24 96h-48z", White).Svg(); });
    Sprite::Define("battle/tap", [] {
        Drawing button(200, 6);
        button.Shape("M6 100a94 94 0 0 1 188 0a94 94 0 0 1 -188 0z", 0xb32a3d);
        // The lighter disc leaves a dark lip of 18 below it and 2 above.
        button.Patch("M12 92a88 84 0 0 1 176 0a88 84 0 0 1 -176 0z", 0xf0484f);
        return button.Line("M46 50a70 68 0 0 1 108 0", 0xf8979b, 11).Svg();
    });
    Sprite::Define("battle/burst", [] { return Drawing(200, 5).Shape(Star(100, 100, 94, 66, 12), White).Svg(); });
}

} // namespace liftora::battle
