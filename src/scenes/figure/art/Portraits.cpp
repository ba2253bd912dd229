/*
 * Draws the portrait as separate layers for face, hair and beard, and registers the matching
 * textures for the figure. The layers share one canvas and one position of the head, so any hair
 * and beard fit over either face. Colours come from the shared look tables, whose order gives the
 * numbers in the sprite and texture names. Moving the head in one layer means moving it in all of
 * them.
 */
#include "scenes/figure/art/Drawing.h"
#include "scenes/figure/art/FigureArt.h"
#include "scenes/figure/art/Looks.h"

namespace liftora {
namespace {

using D = Drawing;

/// Every layer is this size, with the head from 38 to 122 across and from 42 to 124 down.
Drawing Layer()
{
    return {160, 4};
}

std::string Face(const Palette& skin)
{
    Drawing face = Layer();
    face.Shape("M10 158q0 -26 30 -30l18 -14h44l18 14q30 4 30 30z", skin.main);
    // The shadow of the chin on the neck; its upper part disappears under the head.
    face.Patch("M54 120h52q-6 16 -26 16t-26 -16z", skin.shade);
    face.Line("M44 142q14 -3 28 3M116 142q-14 -3 -28 3M80 150v6", skin.shade, 3);
    // The ears precede the head, which covers their inner parts: the left one spans 28 to 44 and
    // the head starts at 38.
    face.Shape(D::Oval(36, 88, 8, 10) + D::Oval(124, 88, 8, 10), skin.main);
    face.Shape(D::Rounded(38, 42, 84, 82, 34), skin.main);
    face.Patch("M120 70v20q0 32 -32 32q24 -8 26 -32z", skin.shade, 0.7f);
    for (const float x : {63.0f, 97.0f}) {
        // Both pupils move 1.5 towards the nose, to 64.5 and 95.5. The glints below keep the same
        // offset to the right in both eyes, as from one light.
        const float inward = x < 80 ? 1.5f : -1.5f;
        // The white sits half a unit lower than the ink, so the rim is 2.9 thick at the top and
        // 1.9 at the bottom, like an upper lid.
        face.Patch(D::Oval(x, 84, 11, 12), D::Ink).Patch(D::Oval(x, 84.5f, 8.6f, 9.6f), 0xffffff);
        face.Patch(D::Oval(x + inward, 85, 5.2f, 6.6f), D::Ink).Patch(D::Circle(x + inward + 2, 82, 2), 0xffffff);
    }
    face.Line("M52 67l20 4M108 67l-20 4", 0x3a2530, 5.5f);
    face.Patch(D::Oval(80, 96, 6.5f, 5), skin.trim);
    face.Patch("M67 104q13 3 26 0q-2 11 -13 11t-13 -11z", 0x4a1c33);
    return face.Patch("M70 106q10 2 20 0l-2 4h-16z", 0xffffff).Svg();
}

std::string Hair(const looks::HairLook& look)
{
    // A cap with sideburns, whose inner edge leaves the face free below the hairline. Two models
    // build on it.
    constexpr const char* Short = "M37 84q-8 -48 43 -48t43 48l-7 -3l-3 -19q-33 -12 -66 0l-3 19z";
    const std::uint32_t color = look.colors.main;
    Drawing hair = Layer();
    // Only models 4 and 6 paint the trim, and only their entries in the table set one.
    switch (look.model) {
    case 0:
        hair.Shape(Short, color).Shape("M46 54q-12 -28 22 -34q34 -8 50 6q8 22 -14 29q-30 6 -58 -1z", color);
        break;
    case 1:
        hair.Shape("M38 78a14 14 0 0 1 -6 -24a15 15 0 0 1 14 -22a17 17 0 0 1 22 -10a17 17 0 0 1 24 0a17 17 0 0 1 22 10"
                   "a15 15 0 0 1 14 22a14 14 0 0 1 -6 24l-9 -17q-8 3 -16 -4q-8 7 -17 0q-9 7 -17 0q-8 7 -16 4z",
            color);
        break;
    case 2:
        hair.Shape("M68 58l-10 -30l10 5l-2 -22l9 10l5 -17l6 17l9 -10l-2 22l10 -5l-11 30q-12 6 -24 0z", color);
        break;
    case 3:
        hair.Shape(
            "M37 84l-3 -24l-12 -18l18 2l-2 -24l18 12l6 -22l14 16l12 -20l9 22l18 -12l1 24l22 -2l-12 22l-3 24l-7 -3"
            "l-3 -19l-12 -6l-9 5l-12 -6l-12 6l-9 -5l-12 6l-3 19z",
            color);
        break;
    case 4:
        // Bun, then tie, then cap: each covers the lower edge of the one before.
        hair.Shape(D::Circle(80, 20, 15), color).Shape(D::Rounded(68, 29, 24, 10, 4), look.colors.trim);
        hair.Shape("M38 72q0 -35 42 -35t42 35q-12 -18 -42 -18t-42 18z", color);
        break;
    case 5:
        hair.Shape("M37 84l2 -54q0 -8 8 -8h66q8 0 8 8l2 54l-7 -3l-3 -22h-66l-3 22z", color);
        break;
    case 6:
        hair.Shape(
            "M44 122q-22 4 -22 -8q8 -10 6 -36q0 -46 52 -46t52 46q-2 26 6 36q0 12 -22 8q6 -26 -2 -60h-68q-8 34 -2 60z",
            color);
        hair.Shape("M32 60q48 -20 96 0l2 11q-50 -18 -100 0z", look.colors.trim);
        break;
    default:
        hair.Shape(Short, color);
        // Painted from the outside in, so each inner pair lies over the longer one outside it: the
        // ends are at 94, 70 and 54, and the middle lock at 52. Each lock has its own ink, which
        // keeps them apart.
        for (const char* lock : {"M66 36q-38 2 -38 58", "M94 36q38 2 38 58", "M74 32q-28 0 -31 38", "M86 32q28 0 31 38",
                 "M78 30q-16 4 -16 24", "M82 30q16 4 16 24", "M80 28v24"})
            hair.Stroke(lock, color, 9);
        // Returns early, without the gloss that the other models get.
        return hair.Svg();
    }
    // Model 2 is a narrow crest. At the height of the gloss its left edge is near 63, so the wide
    // oval from 55 to 73 would spill onto the skin, and it gets a slim upright one.
    return hair.Patch(look.model == 2 ? D::Oval(76, 40, 3, 8) : D::Oval(64, 43, 9, 3), 0xffffff, 0.3f).Svg();
}

// The model indexes both the paths and the colours without a check, so it must be from 0 to 5.
std::string Beard(int model)
{
    constexpr const char* Moustache = "M80 99q-16 -4 -20 13q6 -8 20 -7q14 -1 20 7q-4 -17 -20 -13z";
    // The full beards run below the mouth: their inner edge dips to 118, the mouth ends at 115.
    constexpr std::array<const char*, 6> Paths{
        "M38 84q-2 48 42 48t42 -48l-7 2q-2 16 -15 20q-4 12 -20 12t-20 -12q-13 -4 -15 -20z",
        "M80 99q-10 -4 -18 2q-8 2 -10 -7q-4 17 12 15q10 -1 16 -4q6 3 16 4q16 2 12 -15q-2 9 -10 7q-8 -6 -18 -2z",
        "M69 118q11 3 22 0q0 17 -11 18q-11 -1 -11 -18z",
        "M38 84q-4 44 42 68q46 -24 42 -68l-7 2q-2 16 -15 20q-4 12 -20 12t-20 -12q-13 -4 -15 -20z",
        "M38 84q-2 44 42 44t42 -44l-6 2q0 33 -36 33t-36 -33z",
        "M38 80q-4 32 18 41q8 -8 6 -18q-14 -4 -17 -23zM122 80q4 32 -18 41q-8 -8 -6 -18q14 -4 17 -23z",
    };
    Drawing beard = Layer();
    beard.Shape(Paths[model], looks::Beards[model].main);
    // Model 1 is a moustache already, and 4 and 5 leave the lip bare.
    if (model == 0 || model == 2 || model == 3)
        beard.Shape(Moustache, looks::Beards[model].main);
    return beard.Svg();
}

} // namespace

void DefineLooks()
{
    // One index serves both skin tables, which must therefore stay equally long.
    for (std::size_t i = 0; i < looks::LightSkins.size(); ++i) {
        looks::LightSkins[i].Define(fmt::format("skins/body_light_{:02}", i + 1));
        looks::DarkSkins[i].Define(fmt::format("skins/body_dark_{:02}", i + 1));
    }
    // The portrait shows the middle tone, however far the figure has tanned.
    Sprite::Define("portraits/face_light", [] { return Face(looks::LightSkins[1]); });
    Sprite::Define("portraits/face_dark", [] { return Face(looks::DarkSkins[1]); });

    for (std::size_t i = 0; i < looks::Hairs.size(); ++i) {
        const looks::HairLook& look = looks::Hairs[i];
        look.colors.Define(fmt::format("skins/hair_{:02}", i + 1));
        // The name holds the model and then the entry: the ninth entry has model 0 and becomes
        // "portraits/hair_01_09", with the texture "skins/hair_09".
        Sprite::Define(fmt::format("portraits/hair_{:02}_{:02}", look.model + 1, i + 1), [look] { return Hair(look); });
    }
    for (int i = 0; i < int(looks::Beards.size()); ++i) {
        looks::Beards[i].Define(fmt::format("skins/beard_{:02}", i + 1));
        Sprite::Define(fmt::format("portraits/beard_{:02}", i + 1), [i] { return Beard(i); });
    }
    for (std::size_t i = 0; i < looks::Clothes.size(); ++i)
        looks::Clothes[i].Define(fmt::format("skins/clothes_{:02}", i + 1));
}

} // namespace liftora
