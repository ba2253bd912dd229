/*
 * Draws the comic's backdrops and small pictures as SVG text and gives each a name to be shown by.
 * DefineScenery hands Sprite::Define one function for each name, and each builds its own Drawing,
 * so the pictures share no state. The order of calls within a picture is the order of its layers,
 * so the sky comes first and what stands in front comes later. Places that look scattered come
 * from remainders of fixed products, so a picture comes out the same each time.
 */
#include "scenes/figure/art/Drawing.h"
#include "scenes/story/StoryCast.h"

// Each backdrop is a square of 400. A wide frame shows its middle band, from about 110 to 290.

namespace liftora::story {
namespace {

using D = Drawing;

constexpr std::uint32_t White = 0xffffff;
constexpr std::uint32_t Gold = 0xffc533;
constexpr std::uint32_t Red = 0xf0484f;

// A closed strip across the whole width. It runs 10 past either side of the square of 400, so its
// ends stay out of view.
std::string Band(float top, float bottom)
{
    return fmt::format("M-10 {}H410V{}H-10z", top, bottom);
}

Drawing Backdrop(std::uint32_t sky)
{
    Drawing picture(400, 2.5f);
    picture.Patch(Band(0, 400), sky);
    return picture;
}

// Eight blocks, 48 wide and 52 apart, run from -8 to 404. Their tops lie from 130 to 184: block 1
// adds 37 % 55 and starts at 167. Each reaches down to 330 or lower, so a caller must draw its
// ground afterwards to hide the feet.
void DrawSkyline(Drawing& picture, std::uint32_t walls, std::uint32_t windows)
{
    for (int block = 0; block < 8; ++block) {
        const float left = float(block) * 52 - 8;
        const float top = 130 + float(block * 37 % 55);
        picture.Patch(D::Rounded(left, top, 48, 200, 2), walls);
        for (int pane = 0; pane < 10; ++pane) {
            const int floor = pane / 2;
            // Leaves out every third pane, shifted with the block: block 0 lacks panes 0, 3, 6 and
            // 9, and block 1 lacks 2, 5 and 8.
            if ((pane + block) % 3 != 0)
                picture.Patch(
                    D::Rounded(left + 9 + float(pane % 2) * 20, top + 10 + float(floor) * 20, 10, 11, 2), windows);
        }
    }
}

std::string Ring()
{
    constexpr std::array<std::uint32_t, 4> Shirts{0x6a56c4, 0x8a4d9e, 0x4f66b8, 0x54479a};

    Drawing ring = Backdrop(0x3b3366);
    for (int row = 0; row < 4; ++row) {
        for (int seat = 0; seat < 15; ++seat) {
            const float x = float(seat) * 29 + float(row % 2) * 14;
            const float y = 140 + float(row) * 30 + float(seat * 7 % 5);
            // Neighbours in a row never match: seats 0 to 3 of row 0 take shirts 0, 3, 2 and 1.
            ring.Patch(D::Circle(x, y, 8) + D::Rounded(x - 12, y + 7, 24, 30, 11), Shirts[(seat * 3 + row) % 4]);
        }
    }
    // The beams reach down to 280 and the last row to 271, so the floor, which starts at 268, has
    // to come after both.
    ring.Patch("M70 0h40l110 280h-200zM290 0h40l50 280h-200z", White, 0.12f);
    ring.Shape(Band(268, 410), 0xeef6ff);
    return ring.Stroke("M-10 200H410M-10 248H410", Red, 4).Stroke("M-10 224H410", White, 4).Svg();
}

std::string Street()
{
    Drawing street = Backdrop(0x2f3a6b);
    street.Patch(D::Circle(330, 142, 16), 0xfff0b8);
    DrawSkyline(street, 0x232a52, 0x6c6a8f);
    street.Shape(Band(272, 410), 0x4a5080);
    street.Patch("M112 150l-58 130h150z", 0xffe58a, 0.25f).Stroke("M84 280V146q14 -12 28 -2", 0x8a86a0, 4);
    street.Shape("M102 152q10 -16 20 0z", Gold);
    // 53 and 400 share no factor, so no two of the drops start at the same x. Drop 8 starts at 424
    // % 400 = 24 and 96 + 248 % 200 = 144.
    for (int drop = 0; drop < 70; ++drop)
        street.Line(fmt::format("M{} {}l-4 13", drop * 53 % 400, 96 + drop * 31 % 200), 0x9fb8f0, 1.2f);
    return street.Svg();
}

/// The sign, which takes its text from a label, is centred on (270, 152).
std::string Front(bool isNew)
{
    Drawing front = Backdrop(isNew ? 0x8fe0ff : 0xf2c6a0);
    DrawSkyline(front, isNew ? 0x6cc0f0 : 0xd6a48e, isNew ? 0xc9efff : 0xf2d5b8);
    front.Shape(Band(276, 410), isNew ? 0xe3d5bd : 0xa89c9c);
    front.Shape(D::Rounded(170, 146, 200, 132, 3), isNew ? 0xfff0d6 : 0xb08a7a);
    front.Shape(D::Rounded(248, 200, 44, 78, 4), isNew ? Red : 0x6f5a5a).Patch(D::Circle(283, 242, 3), Gold);
    front.Shape(D::Rounded(184, 202, 50, 46, 4) + D::Rounded(306, 202, 50, 46, 4), isNew ? 0xbfeaff : 0x4a4263);
    if (isNew) {
        front.Line("M194 232l22 -20M316 232l22 -20", White, 4);
        for (int stripe = 0; stripe < 10; ++stripe)
            front.Shape(fmt::format("M{} 178h21v12q-10 12 -21 0z", 165 + stripe * 21), stripe % 2 ? White : Red);
    } else {
        front.Stroke("M180 210l58 26M182 242l54 -28M302 216l58 16", 0xd2a566, 7);
        front.Line("M180 184l12 6l-4 8M350 258l-10 6l6 10M322 182h22M196 264h24", 0x7d5f58, 2);
    }
    // The sign comes last because it lies over the top edge of the wall, at 146.
    return front.Shape(D::Rounded(194, 132, 152, 40, 8), isNew ? 0x8370ee : 0xe3d5bd).Svg();
}

std::string Inside()
{
    Drawing room = Backdrop(0xa8ecff);
    room.Shape(Band(226, 266), 0x3f8fe0).Shape(Band(266, 410), 0xf7c58b);
    room.Line("M-10 290H410M-10 324H410M-10 364H410", 0xe3a968, 2);
    room.Shape(D::Rounded(250, 130, 74, 136, 4), 0xfff8cf).Shape("M324 130l30 -10v160l-30 -14z", Red);
    room.Patch("M250 266h74l-30 134h-190z", 0xfff8cf, 0.5f);
    room.Stroke("M46 0V150", 0x8a86a0, 2).Shape(D::Rounded(28, 148, 36, 86, 15), Red);
    room.Shape(D::Rounded(110, 136, 84, 66, 5), White).Line("M152 138v62M112 169h80", 0xa8c8e8, 3);
    return room.Svg();
}

std::string Belt()
{
    Drawing belt(200, 4);
    belt.Shape(D::Rounded(6, 80, 188, 40, 16), 0x5a45bf);
    belt.Shape(D::Circle(40, 100, 13) + D::Circle(160, 100, 13), Gold).Shape(D::Oval(100, 100, 40, 33), Gold);
    return belt.Patch(D::Oval(100, 100, 28, 22), 0xd98a12).Shape("M100 85l14 15l-14 15l-14 -15z", Red).Svg();
}

std::string Lease()
{
    Drawing lease(200, 4);
    lease.Shape(D::Rounded(34, 16, 124, 168, 8), 0xfffaf0).Line("M66 42h60", D::Ink, 8);
    lease.Line("M52 68h88M52 84h88M52 100h70M52 116h84", 0xb9b6c9, 5);
    lease.Line("M54 142h22M66 142l-4 22q14 -22 16 -6t14 -4t18 2", 0x2473c2, 4);
    return lease.Stroke("M126 140l54 -62", Red, 12).Shape("M112 156l7 -19l11 10z", Gold).Svg();
}

} // namespace

void DefineScenery()
{
    Sprite::Define("story/ring", Ring);
    Sprite::Define("story/street", Street);
    Sprite::Define("story/shabby_gym", [] { return Front(false); });
    Sprite::Define("story/new_gym", [] { return Front(true); });
    Sprite::Define("story/inside", Inside);
    Sprite::Define("story/belt", Belt);
    Sprite::Define("story/lease", Lease);
    // The white strip, from 0 to 9, covers the tail's top edge at 4, so that the edge does not
    // show where the tail joins what is above it.
    Sprite::Define("story/tail",
        [] { return Drawing(48, 4).Shape("M8 4l28 38l-2 -38z", White).Patch("M2 0h42v9h-42z", White).Svg(); });
}

} // namespace liftora::story
