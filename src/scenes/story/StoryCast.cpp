/*
 * Draws the story's people as SVG text and places them with their hair and beard. `AddActor`
 * defines a sprite under a path made from the values that change the drawing, and `DrawActor`
 * paints it in layers: legs, trunk, head, barbell, arms. The stance decides the arms and the
 * barbell, the mood decides the face, and `muscle` sets the widths of body and limbs and picks the
 * skin palette. Two of the three look functions read the catalogs, which must be available by
 * then.
 */
#include "scenes/story/StoryCast.h"

#include "game/data/assets/Catalogs.h"
#include "scenes/figure/art/Drawing.h"
#include "scenes/figure/art/Looks.h"

namespace liftora::story {
namespace {

using D = Drawing;

// A figure is drawn in a square of 320, y down, with its head where the portraits' hair and beards fit it.
constexpr float Side = 320;
constexpr float Middle = Side / 2;
constexpr float ShoulderY = 146;
constexpr std::uint32_t White = 0xffffff;
constexpr std::uint32_t Brow = 0x3a2530;
constexpr std::uint32_t Mouth = 0x4a1c33;

/// Places are given for the picture's right side, as distances from its middle line and from its top.
struct Arm {
    Vec2 elbow;
    Vec2 hand;
};

struct Arms {
    Arm left;
    Arm right;
};

// Both arms use the same outward distances, and `DrawArm` mirrors the left one. Waving, for
// example, has its right hand at {84, 118}, drawn at x = 160 + 84 = 244, while the left hand hangs
// at 160 - 62 = 98.
Arms ArmsOf(Stance stance)
{
    constexpr Arm Down{{62, 186}, {62, 222}};
    constexpr Arm Up{{84, 106}, {84, 56}};
    switch (stance) {
    case Stance::Slumped:
        return {{{52, 190}, {40, 228}}, {{52, 190}, {40, 228}}};
    case Stance::Punching:
        return {{{62, 186}, {16, 168}}, {{90, 134}, {130, 116}}};
    case Stance::Reeling:
        return {{{88, 130}, {118, 96}}, {{86, 170}, {124, 164}}};
    case Stance::Cheering:
        return {Up, Up};
    case Stance::Flexing:
        return {{{100, 150}, {92, 100}}, {{100, 150}, {92, 100}}};
    case Stance::Waving:
        return {Down, {{70, 166}, {84, 118}}};
    case Stance::Pointing:
        return {{{78, 182}, {44, 210}}, {{88, 150}, {120, 112}}};
    case Stance::Lifting:
        return {{{50, 186}, {34, 226}}, {{50, 186}, {34, 226}}};
    case Stance::OnGuard:
        return {{{62, 190}, {20, 164}}, {{78, 184}, {88, 136}}};
    default:
        return {Down, Down};
    }
}

void DrawLegs(Drawing& figure, const Actor& actor, const Palette& skin)
{
    figure.Stroke("M142 232l-8 60M178 232l8 60", skin.main, 13 + 12 * actor.muscle);
    figure.Shape(D::Rounded(108, 286, 44, 24, 12) + D::Rounded(168, 286, 44, 24, 12), White);
}

void DrawTrunk(Drawing& figure, const Actor& actor, const Palette& skin)
{
    // Half widths from the middle line. With `muscle` 1 the chest is 52, so it spans 108 to 212;
    // with 0 it is 25, spanning 135 to 185.
    const float chest = 25 + 27 * actor.muscle;
    const float waist = 22 + 7 * actor.muscle;
    figure.Shape(fmt::format("M{} {}Q160 112 {} {}L{} 216H{}z", Middle - chest, ShoulderY - 10, Middle + chest,
                     ShoulderY - 10, Middle + waist, Middle - waist),
        skin.main);
    // The threshold is the one by which `DrawActor` picks the palette, so the muscle lines and the
    // skin tone change together.
    figure.Line(actor.muscle > 0.5f ? "M130 164q16 12 30 0q14 12 30 0M160 150v54M148 184h24M149 198h22"
                                    : "M144 166h9M167 166h9M145 177h8M167 177h8",
        skin.shade, 3.5f);
    figure.Shape(fmt::format("M{} 210H{}L202 256H166L160 240L154 256H118z", Middle - waist - 3, Middle + waist + 3),
        actor.shorts);
    // The waistband, from y 206 to 218, hides the seam where the shorts begin at 210 and the trunk
    // ends at 216.
    figure.Shape(D::Rounded(Middle - waist - 5, 206, 2 * waist + 10, 12, 5), White);
}

void DrawArm(Drawing& figure, const Actor& actor, const Palette& skin, Arm arm, float side)
{
    const Vec2 shoulder{Middle + side * (22 + 24 * actor.muscle), ShoulderY};
    const Vec2 elbow{Middle + side * arm.elbow.x, arm.elbow.y};
    const Vec2 hand{Middle + side * arm.hand.x, arm.hand.y};
    const Vec2 biceps = (shoulder + elbow) / 2.0f;
    const float width = 11 + 13 * actor.muscle;
    const std::string path
        = fmt::format("M{} {}L{} {}L{} {}", shoulder.x, shoulder.y, elbow.x, elbow.y, hand.x, hand.y);

    // The biceps goes in twice: under the arm's stroke, and again over it 2 units smaller, so that
    // the stroke does not cut across the muscle.
    figure.Shape(D::Circle(biceps.x, biceps.y - 3 * actor.muscle, 4 + 16 * actor.muscle), skin.main);
    figure.Stroke(path, skin.main, width);
    figure.Patch(D::Circle(biceps.x, biceps.y - 3 * actor.muscle, 2 + 16 * actor.muscle), skin.main);
    figure.Shape(
        D::Circle(hand.x, hand.y, actor.gloves ? 23 : 10 + 4 * actor.muscle), actor.gloves ? actor.gloves : skin.main);
    if (actor.gloves)
        figure.Patch(D::Oval(hand.x - 6, hand.y - 9, 8, 5), White, 0.45f);
}

void DrawEyes(Drawing& figure, Mood mood)
{
    if (mood == Mood::Dazed) {
        figure.Line("M135 76l16 16M151 76l-16 16M169 76l16 16M185 76l-16 16", D::Ink, 5);
    } else if (mood == Mood::Laughing) {
        figure.Line("M133 87q10 -14 20 0M167 87q10 -14 20 0", D::Ink, 5);
    } else if (mood == Mood::Straining) {
        figure.Line("M134 77l17 7l-17 7M186 77l-17 7l17 7", D::Ink, 5);
    } else {
        // The pupils sit a little to the right, the way an unmirrored figure acts. Sad eyes look 3
        // units down instead.
        const float glance = mood == Mood::Sad ? 0 : 2.5f;
        const float drop = mood == Mood::Sad ? 3 : 0;
        for (const float x : {143.0f, 177.0f}) {
            figure.Patch(D::Oval(x, 84, 11, 12), D::Ink).Patch(D::Oval(x, 84.5f, 8.6f, 9.6f), White);
            figure.Patch(D::Oval(x + glance, 85 + drop, 5.2f, 6.6f), D::Ink);
            figure.Patch(D::Circle(x + glance + 2, 82 + drop, 2), White);
        }
    }
}

void DrawHead(Drawing& figure, const Palette& skin, Mood mood)
{
    struct Features {
        const char* brows;
        const char* mouth;
    };
    constexpr const char* Knit = "M131 64l22 9M189 64l-22 9";
    constexpr const char* Worried = "M132 72l20 -7M188 72l-20 -7";
    constexpr const char* Raised = "M133 67q9 -6 19 -2M187 67q-9 -6 -19 -2";
    constexpr const char* Grin = "M144 103q16 4 32 0q-2 15 -16 15t-16 -15z";
    constexpr const char* Gape = "M160 103c12 0 12 16 0 16s-12 -16 0 -16z";
    constexpr const char* Frown = "M148 114q12 -14 24 0q-12 -5 -24 0z";
    constexpr const char* Grit = "M145 105h30v10h-30z";
    // By mood.
    constexpr std::array<Features, 8> Faces{{{Raised, Grin}, {Knit, Grit}, {Knit, Grin}, {Worried, Frown},
        {Worried, Gape}, {Raised, Gape}, {Worried, "M151 107q9 4 18 0q-9 12 -18 0z"}, {Knit, Grit}}};
    // The table follows the order of `Mood`, so a new mood needs a row at the same position; `at`
    // throws for one past the end.
    const Features& face = Faces.at(std::size_t(mood));

    figure.Shape(D::Oval(116, 88, 8, 10) + D::Oval(204, 88, 8, 10), skin.main);
    figure.Shape(D::Rounded(118, 42, 84, 82, 34), skin.main);
    figure.Patch("M200 70v20q0 32 -32 32q24 -8 26 -32z", skin.shade, 0.7f);
    DrawEyes(figure, mood);
    figure.Line(face.brows, Brow, 5.5f).Patch(D::Oval(160, 96, 6.5f, 5), skin.trim);
    // Compares pointers, not text: it works because the table's rows hold this same constant. A
    // second copy of the literal in a row need not match.
    if (face.mouth == Grit)
        figure.Shape(face.mouth, White);
    else
        figure.Patch(face.mouth, Mouth);
    if (mood == Mood::Shy || mood == Mood::Straining)
        figure.Shape("M216 52q12 16 0 19q-12 -3 0 -19z", 0x9fdcff);
}

std::string DrawActor(const Actor& actor, Stance stance, Mood mood)
{
    const Palette& skin = (actor.look.skinColor != 0 ? looks::DarkSkins : looks::LightSkins).at(actor.muscle > 0.5f);
    const Arms arms = ArmsOf(stance);
    Drawing figure(int(Side), 4);
    DrawLegs(figure, actor, skin);
    DrawTrunk(figure, actor, skin);
    DrawHead(figure, skin, mood);
    // Before the arms, so that the hands lie over the bar: it runs at y 228, and the hands of this
    // stance are at 226.
    if (stance == Stance::Lifting) {
        figure.Stroke("M50 228h220", 0xdfe3f0, 8);
        figure.Shape(D::Rounded(56, 184, 26, 88, 12) + D::Rounded(238, 184, 26, 88, 12), 0xf0484f);
    }
    DrawArm(figure, actor, skin, arms.left, -1);
    DrawArm(figure, actor, skin, arms.right, 1);
    return figure.Svg();
}

} // namespace

Skin TylonLook()
{
    return {.hair = 9, .skinColor = 1, .clothes = 1, .beard = 0};
}

Skin EddieLook()
{
    // The bosses' list must not be empty, as `back` needs an element to give.
    return Catalogs::Get().bossesAsset->list.back()->skin;
}

Skin MarcoLook()
{
    return Catalogs::Get().playersAsset->At(0).skin;
}

Object& AddActor(Object& parent, const Actor& actor, Stance stance, Mood mood, Vec3 xyAndSize, bool mirrored)
{
    // The path carries each value that `DrawActor` uses, so different drawings get different
    // names. Hair and beard are left out because they are separate icons; a new value that affects
    // the drawing must be added here.
    const std::string path = fmt::format("story/actor_{}_{}_{:x}_{:x}_{}_{}", actor.look.skinColor, actor.muscle,
        actor.shorts, actor.gloves, int(stance), int(mood));
    // The actor is captured by copy, because the drawing may be asked for after this call has
    // returned.
    Sprite::Define(path, [actor, stance, mood] { return DrawActor(actor, stance, mood); });

    const float size = xyAndSize.z;
    Object& figure = kit::Icon(parent, "actor", path, kit::Center(xyAndSize.x, xyAndSize.y, size, size)).Owner();
    // Hair and beard are children of the figure, so they flip with it.
    figure.SetLocalScale({mirrored ? -1 : 1, 1, 1});

    const SkinAsset& skins = *Catalogs::Get().skinAsset;
    // The upper middle quarter of the square: for size 360, a box of 180 whose centre is 90 below
    // the top.
    const kit::Place head = kit::Top(0, size / 4, size / 2, size / 2);
    kit::Icon(figure, "hair", skins.GetIconHair(actor.look), head);
    if (actor.look.beard > 0)
        kit::Icon(figure, "beard", skins.GetIconBeard(actor.look), head);
    return figure;
}

} // namespace liftora::story
