/*
 * Draws the icons of the gear and of the exercises as SVG and registers them as sprites by name.
 * Each gear painter fills a 128-unit drawing in the colours of one customer, and the same colours
 * are registered as the texture of the worn item. The exercise icons all come from one table of
 * stroke paths and one function that paints them in a fixed order. Nothing is drawn here directly:
 * each sprite gets a function that returns its SVG.
 */
#include "scenes/figure/art/Drawing.h"
#include "scenes/figure/art/FigureArt.h"
#include "scenes/figure/art/Looks.h"

namespace liftora {
namespace {

using D = Drawing;

constexpr std::uint32_t White = 0xffffff, Gold = 0xffc533, Red = 0xf0484f, Steel = 0xcfd3e6, Slate = 0x6f6a8c;

void Shoe(Drawing& icon, const Palette& colors)
{
    icon.Shape("M18 30h38q2 26 26 34q32 8 32 28h-98z", colors.main);
    icon.Shape("M88 66q26 8 26 26h-32q-2 -16 6 -26z", colors.trim).Shape(D::Rounded(13, 20, 48, 16, 7), colors.trim);
    icon.Line("M60 50l-8 6M69 59l-7 7M79 65l-6 7", White, 4).Patch(D::Circle(34, 60, 9), colors.shade);
    // The sole comes last to cover the lower edge of the shoe: it starts at 88, while the upper
    // reaches down to 92.
    icon.Shape(D::Rounded(10, 88, 108, 17, 8), White);
}

void Glove(Drawing& icon, const Palette& colors)
{
    // The two middle fingers start at 15 and the outer ones at 22. All are 36 long, so they end at
    // 51 or 58, hidden under the glove, which begins at 38 and is painted after them.
    for (const float x : {33.0f, 50.0f, 67.0f, 84.0f})
        icon.Shape(D::Rounded(x, x < 40 || x > 80 ? 22 : 15, 17, 36, 8), looks::LightSkins[1].main);
    // The thumb starts inside the glove's outline, which then covers that end.
    icon.Stroke("M38 72l-18 -14", looks::LightSkins[1].main, 13);
    icon.Shape("M31 38h72v28q0 16 -12 26h-48q-12 -10 -12 -26z", colors.main);
    icon.Patch(D::Rounded(44, 48, 46, 22, 9), colors.shade).Shape(D::Rounded(35, 88, 64, 25, 8), colors.trim);
}

void Hat(Drawing& icon, const Palette& colors)
{
    // The button goes first, so that the crown, whose top is at 28, hides its lower part.
    icon.Shape(D::Circle(56, 26, 7), White).Shape("M12 84q-2 -56 44 -56t44 52z", colors.main);
    icon.Line("M50 32q-16 18 -14 48", colors.shade, 3);
    icon.Shape("M40 84q28 -14 60 -8q20 8 20 20q-24 8 -44 -2q-16 -8 -36 -10z", colors.trim);
    icon.Patch("M70 42l4 8l9 1l-7 6l2 9l-8 -5l-8 5l2 -9l-7 -6l9 -1z", White);
}

void Headphones(Drawing& icon, const Palette& colors)
{
    icon.Stroke("M24 76q-4 -56 40 -56t40 56", colors.trim, 9);
    // The cushions reach from 30 to 47 and the cups painted next from 10 to 37, which leaves 10
    // units of cushion showing on the inner side. The other ear mirrors this about 64.
    icon.Shape(D::Rounded(30, 60, 17, 50, 8) + D::Rounded(81, 60, 17, 50, 8), Slate);
    icon.Shape(D::Rounded(10, 64, 27, 42, 12) + D::Rounded(91, 64, 27, 42, 12), colors.main);
    icon.Patch(D::Oval(22, 85, 4, 10) + D::Oval(106, 85, 4, 10), colors.shade);
}

void Trunks(Drawing& icon, const Palette& colors)
{
    icon.Shape("M26 38h76l14 62l-44 8l-8 -32l-8 32l-44 -8z", colors.main);
    icon.Shape("M14 90l44 8l-2 10l-44 -8zM114 90l-44 8l2 10l44 -8z", colors.trim);
    icon.Shape(D::Rounded(22, 22, 84, 21, 6), colors.trim).Shape(D::Circle(64, 33, 15), Gold);
    icon.Patch("M64 23l3 7l7 0l-5 5l2 7l-7 -4l-7 4l2 -7l-5 -5l7 0z", colors.shade);
}

/// A little athlete, as strokes on a 96-unit square, with what he trains with behind and in front of him.
struct Pictogram {
    // Completes the sprite names, after "Boy_WK_", and equals the name in the table of exercise
    // motions.
    const char* name;
    // The centre of the head; hair and eyes are placed relative to it.
    float headX, headY;
    // Painted with the limbs lowest, then the trunk, then the shorts over the joint of both.
    const char *trunk, *shorts, *limbs;
    // The frame is painted behind the athlete, the bar and the weights in front. Only the weights
    // take the accent colour.
    const char *frame, *bar, *weights;
};

// The sprite functions keep references to these entries, so the table must stay static.
constexpr std::array<Pictogram, 12> Pictograms{{
    {"Overhead_Press", 48, 35, "M48 50v12", "M42 70l6 -6l6 6",
        "M42 49l-12 -10v-20M54 49l12 -10v-20M41 72l-3 15M55 72l3 15", "", "M7 17h82", "M16 8v18M80 8v18"},
    {"Biceps_Curl", 44, 20, "M44 37v20", "M38 66l6 -6l6 6",
        "M38 36l-14 12l6 10M50 36l16 12l6 -16M37 68l-3 19M51 68l3 19", "", "M62 29h22", "M61 23v12M85 23v12"},
    {"Squat", 48, 26, "M48 43v16", "M38 66l10 -4l10 4",
        "M42 43l-12 6l-4 -11M54 43l12 6l4 -11M36 66l-7 4l5 17M60 66l7 4l-5 17", "M7 37h82", "", "M14 27v20M82 27v20"},
    {"Heavy_Bag", 30, 26, "M29 43l-2 16", "M22 68l5 -6l7 6", "M33 42l26 -2M26 44l6 10l10 -6M21 70l-7 17M36 70l4 17",
        "M76 6v16", "", "M72 28v38M80 28v38M76 25v44"},
    {"Treadmill_Run", 48, 17, "M44 33l-4 16", "M34 57l6 -5l9 3",
        "M45 33l10 9l9 -7M41 33l-13 3l-3 9M50 56l7 5l-3 13M33 59l-6 8l-11 -3", "M10 85h68l6 -42", "", "M78 40l9 -5"},
    {"Deadlift", 48, 22, "M48 39v14", "M41 60l7 -4l7 4", "M41 38l-9 14v20M55 38l9 14v20M41 62l-1 25M55 62l1 25", "",
        "M7 74h82", "M16 62v24M80 62v24"},
    {"Lateral_Raise", 48, 20, "M48 37v20", "M42 66l6 -6l6 6", "M42 37l-26 -1M54 37l26 -1M41 68l-3 19M55 68l3 19", "",
        "", "M13 28v16M83 28v16"},
    {"Inner_Thigh_Squeezes", 48, 20, "M48 37v18", "M37 63l11 -4l11 4",
        "M42 37l-16 14M54 37l16 14M35 63l-13 3l2 21M61 63l13 3l-2 21", "M48 66v21M38 88h20", "", "M33 72v7M63 72v7"},
    {"Kettlebell_Swing", 26, 20, "M27 37v20", "M22 66l5 -6l6 6", "M30 37l32 -1M21 68l-5 19M35 68l5 19", "",
        "M76 30l-12 1v10l12 1", "M79 31a5 5 0 1 0 1 0zM79 36h1"},
    {"Exercise_Bike", 50, 17, "M43 31l-10 14", "M32 49l10 4", "M45 31l12 8l12 -2M44 54l7 5l-6 14",
        "M29 58l12 20l-18 10M70 38l4 50M41 78l30 -12", "", "M72 64a8 8 0 1 0 1 0z"},
    {"Bench_Press", 18, 54, "M34 59h18", "M55 59l10 1", "M37 56l1 -26M68 60l9 3l3 24", "M10 72h56M18 72v15M58 72v15",
        "", "M38 15a8 8 0 1 0 1 0z"},
    {"Pull_Up", 48, 27, "M48 44v14", "M43 67l5 -6l5 6",
        "M42 43l-14 -6l2 -23M54 43l14 -6l-2 -23M43 69l-2 9l6 7M53 69l2 9l-4 7", "M10 88v-75h76v75", "",
        "M10 46v18M86 46v18"},
}};

std::string ExerciseIcon(const Pictogram& picture, std::uint32_t accent)
{
    const std::uint32_t skin = looks::LightSkins[1].main;
    const float x = picture.headX, y = picture.headY;
    Drawing icon(96, 2.6f);
    icon.Stroke(picture.frame, Steel, 4).Stroke(picture.limbs, skin, 6.5f).Stroke(picture.trunk, skin, 14);
    icon.Stroke(picture.shorts, 0x3fa9f5, 10).Shape(D::Circle(x, y, 11), skin);
    // The arc spans 22 with a radius of 11.5, so it rises about 8.1 above its ends and just clears
    // the top of the head, 11 above the centre. The curve back lifts the hairline by 2 in the
    // middle.
    icon.Shape(fmt::format("M{} {}a11.5 11.5 0 0 1 22 0q-11 -4 -22 0z", x - 11, y - 3), looks::Hairs[0].colors.main);
    icon.Patch(D::Circle(x - 4, y + 2, 1.7f) + D::Circle(x + 4, y + 2, 1.7f), D::Ink);
    return icon.Stroke(picture.bar, Steel, 3).Stroke(picture.weights, accent, 9).Svg();
}

} // namespace

void DefineEquipmentArt()
{
    using Painter = void (*)(Drawing&, const Palette&);
    // The first part of each pair goes into both the texture and the icon name, the second paints
    // the icon.
    const std::array<std::pair<const char*, Painter>, 5> types{
        {{"shoes", Shoe}, {"gauntlet", Glove}, {"hat", Hat}, {"headphone", Headphones}, {"clothes", Trunks}}};
    for (const auto& type : types) {
        for (std::size_t customer = 0; customer < looks::Equipment.size(); ++customer) {
            const Palette& colors = looks::Equipment[customer];
            // Numbers in names start at 1: the first customer's hat is "skins/gear_hat_01" and
            // "equipment/hat_01". All five types register the same palette, each under its own
            // name.
            colors.Define(fmt::format("skins/gear_{}_{:02}", type.first, customer + 1));
            // Painter and colours are captured by value, since the table of types is gone once
            // this function returns.
            Sprite::Define(fmt::format("equipment/{}_{:02}", type.first, customer + 1), [paint = type.second, colors] {
                Drawing icon(128, 5);
                paint(icon, colors);
                return icon.Svg();
            });
        }
    }
}

void DefineExerciseIcons()
{
    for (const Pictogram& picture : Pictograms) {
        const std::string id = fmt::format("Boy_WK_{}", picture.name);
        // Capturing by reference works only because the reference leads to the static table and
        // not to a loop copy.
        Sprite::Define("exercises/" + id, [&picture] { return ExerciseIcon(picture, Red); });
        // The same picture, with gold weights in place of red ones.
        Sprite::Define("exercises/max/" + id, [&picture] { return ExerciseIcon(picture, Gold); });
    }
}

} // namespace liftora
