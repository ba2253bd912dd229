/*
 * Builds hair and beard meshes for a figure by adding up simple shapes set on the skull. Callers
 * pick a style by index through Hair or Beard, or ask for Ponytail; the helpers before them supply
 * the pieces. Most places are given as angles: around is 0 at the front and 180 at the back, and
 * down counts degrees from the crown. The three public functions finish by binding the result to
 * the head bone, and they also set the main colour, except for hair styles that colour their own
 * trim.
 */
#include "scenes/figure/meshes/Meshes.h"

#include <cmath>

namespace liftora::meshes {
namespace {

using namespace shapes;

// Hairlines, from the brow round to the nape.
const std::vector<float> ShortLine{52, 52, 54, 62, 92, 82, 104, 118, 122, 124};
const std::vector<float> HighLine{46, 46, 50, 56, 66, 70, 78, 86, 90, 92};
const std::vector<float> LongLine{54, 54, 58, 72, 104, 118, 130, 136, 138, 138};

Shape Tuft(const Build& build, Vec3 radii, float around, float down, float lift)
{
    return Blob(radii, 2, build.Sides(10, 6)).At(OnSkull(around, down, lift));
}

// Adds sweep to the skull's outward direction and normalises the sum, so the length of sweep sets
// how far the spike leans, not how long it is. A sweep that exactly cancels the outward direction
// would leave nothing to normalise.
Shape Spike(const Build& build, float around, float down, float radius, float length, Vec3 sweep)
{
    // The foot sits a little under the surface, so that no gap shows where the skull curves away
    // from the flat base.
    const Vec3 foot = OnSkull(around, down, -0.01f);
    const Vec3 way = glm::normalize(glm::normalize(foot - rig::HeadCenter) + sweep);
    const std::vector<Vec2> curved{{radius, 0}, {radius * 0.72f, length * 0.5f}, {0, length}};
    const std::vector<Vec2> straight{{radius, 0}, {0, length}};
    return Lathe(build.IsFine() ? curved : straight, build.Sides(7, 5)).Turn(Quat(Vec3(0, 1, 0), way)).At(foot);
}

Shape Quiff(const Build& build)
{
    Shape hair = SkullCap(build, ShortLine, 0.028f);
    hair += Blob({0.2f, 0.095f, 0.2f}, 2.3f, build.Sides(14, 7)).Turn({-16, 0, 6}).At({0.01f, 1.955f, 0.11f});
    if (build.IsFine())
        hair += Blob({0.11f, 0.07f, 0.1f}, 2, 10).Turn({0, 0, 20}).At({0.1f, 1.975f, 0.23f}).Outline(0.6f);
    return hair;
}

Shape Curls(const Build& build)
{
    Shape hair = SkullCap(build, ShortLine, 0.05f);
    hair += Tuft(build, {0.19f, 0.1f, 0.19f}, 0, 0, 0.02f);
    const int count = build.Sides(9, 6);
    for (int i = 0; i < count; ++i) {
        const float around = 360 * float(i) / float(count);
        // The ring of curls tilts: 54 - 14 gives 40 degrees down at the front, the sides get 54
        // and the back 68.
        const float down = 54 - 14 * std::cos(glm::radians(around));
        hair += Ball(build.IsFine() ? 0.11f : 0.13f, build.Sides(9, 5)).At(OnSkull(around, down, 0.025f)).Outline(0.8f);
    }
    return hair;
}

Shape Mohawk(const Build& build)
{
    Shape hair;
    // The spikes run along the middle line at 42, 16, -10, -36, -62 and -88 degrees. Negative
    // angles carry on over the crown and down the back, so around can stay 0.
    for (int i = 0; i < 6; ++i)
        hair += Spike(build, 0, 42 - 26 * float(i), 0.095f, 0.21f, {0, 0.4f, -0.1f});
    return hair;
}

Shape Spiky(const Build& build)
{
    Shape hair = SkullCap(build, ShortLine, 0.028f);
    hair += Spike(build, 0, 0, 0.12f, 0.19f, {0, 1, 0});
    // Spikes 3, 4 and 5, at 135, 180 and 225 degrees, sit lower to cover the back of the head.
    for (int i = 0; i < 8; ++i)
        hair += Spike(build, 45 * float(i), i > 2 && i < 6 ? 55 : 40, 0.105f, 0.2f, {0, 0.8f, -0.1f});
    return hair;
}

Shape TopKnot(const Build& build)
{
    Shape hair = SkullCap(build, HighLine, 0.026f);
    hair += Tuft(build, Vec3(0.1f), 180, 12, 0.11f);
    // Colours what has been gathered so far, so it has to come before the ring is added, which
    // takes the trim colour.
    hair.Texel(swatch::Main);
    return hair += Ring(0.062f, 0.025f, build.Sides(10, 6), 4)
                       .Turn({-12, 0, 0})
                       .At(OnSkull(180, 12, 0.035f))
                       .Texel(swatch::Trim);
}

Shape FlatTop(const Build& build)
{
    Shape hair = SkullCap(build, ShortLine, 0.018f);
    return hair += Blob({0.265f, 0.11f, 0.245f}, 4.5f, build.Sides(16, 8)).At({0, 1.945f, 0.02f});
}

Shape Mane(const Build& build)
{
    Shape hair = SkullCap(build, LongLine, 0.04f);
    hair += Blob({0.27f, 0.17f, 0.12f}, 2.4f, build.Sides(12, 6)).At({0, 1.52f, -0.16f});
    hair += Blob({0.085f, 0.17f, 0.13f}, 2, build.Sides(10, 5)).Turn({0, 0, 12}).At({0.3f, 1.6f, -0.05f}).Mirrored();
    hair.Texel(swatch::Main);
    // The band is a closed strip of four rows of points: rows 0 and 3 lie on the skull, rows 1 and
    // 2 stand 0.055 off it, just clear of the 0.04 cap.
    const int sides = build.Sides(24, 12);
    return hair += Surface(sides, 3,
               [&](int column, int row) {
                   // The modulo puts the last column exactly on the first, which closes the loop
                   // without a rounding gap.
                   const float around = -360 * float(column % sides) / float(sides);
                   // The lower edge is at 60 degrees in front and 84 behind, the upper at 46 and
                   // 70, so the band rises towards the brow.
                   const float down = (row < 2 ? 72.0f : 58.0f) - 12 * std::cos(glm::radians(around));
                   return OnSkull(around, down, row % 3 == 0 ? 0 : 0.055f);
               })
                       .Texel(swatch::Trim)
                       .Outline(0.6f);
}

Shape Locks(const Build& build)
{
    Shape hair = SkullCap(build, ShortLine, 0.03f);
    const int count = build.Sides(11, 6);
    for (int i = 0; i < count; ++i) {
        // The half step leaves the middle of the brow free: with 6 locks the first two hang at 30
        // and 90 degrees.
        const float around = 360 * (float(i) + 0.5f) / float(count);
        // A cosine above 0.5 means within 60 degrees of the front. Those locks stop at 55 degrees
        // down, which keeps them off the face.
        const bool isFringe = std::cos(glm::radians(around)) > 0.5f;
        const float reach = isFringe ? 55 : 104;
        const int steps = build.Sides(4, 2);
        std::vector<Vec3> path;
        for (int step = 0; step <= steps; ++step)
            path.push_back(OnSkull(around, Lerp(8.0f, reach, float(step) / float(steps)), step == 0 ? 0.04f : 0.065f));
        hair += Tube(path, {0.05f, 0.055f, 0.05f}, build.Sides(6, 4)).Outline(0.7f);
    }
    return hair;
}

/// A layer over the jaw, whose upper edge is given in degrees down from the crown, from the chin to the ear.
Shape JawLayer(const Build& build, const std::vector<float>& edge, float thickness, float from = 0, float to = 92)
{
    const int columns = build.Sides(9, 4), rows = build.Sides(5, 3);
    Shape half = Surface(columns, rows, [&](int column, int row) {
        // Columns run from the ear (place 1) to the front end (place 0), while edge is read from
        // the front, hence the reversal.
        const float place = 1 - float(column) / float(columns);
        const float top = ValueAlong(edge, place);
        // Rows 0 to rows - 1 climb from 168 degrees, under the chin, to the edge. The extra last
        // row goes 2 degrees further and sinks into the skin, closing off the thickness.
        const float down = row == rows ? top - 2 : Lerp(168.0f, top, float(row) / float(rows - 1));
        // The front end is sunk only when from is above 0. At 0 it is the seam with the mirrored
        // half, and sinking it would cut a groove down the chin.
        const bool isRim = row == rows || column == 0 || (from > 0 && column == columns);
        return OnSkull(Lerp(from, to, place), down, isRim ? -0.015f : thickness);
    });
    return half.Mirrored().Smooth().Outline(0.7f);
}

// Shapes one side and mirrors it. A positive droop lowers the tip and a negative one lifts it:
// -0.04 ends at 1.618 instead of 1.578.
Shape Moustache(const Build& build, float droop, float width)
{
    const std::vector<Vec3> path{OnFace(0.005f, 1.585f, 0.02f), OnFace(width * 0.45f, 1.582f, 0.022f),
        OnFace(width * 0.85f, 1.578f - droop * 0.3f, 0.02f), OnFace(width, 1.578f - droop, 0.018f)};
    return Tube(path, {0.018f, 0.028f, 0.022f, 0.012f}, build.Sides(6, 4)).Mirrored().Outline(0.45f);
}

Shape ChinTuft(const Build& build, Vec3 radii)
{
    // Subtracting the vertical radius keeps the top at 1.485 for any size, so a larger tuft grows
    // downwards.
    return Blob(radii, 2, build.Sides(10, 6)).At({0, 1.485f - radii.y, 0.185f}).Outline(0.7f);
}

} // namespace

Shape Hair(const Build& build, int model)
{
    // The order here defines the model numbers. Raising HairModels without adding a maker would
    // leave a null entry at the end.
    constexpr std::array<Shape (*)(const Build&), HairModels> Makers{
        Quiff, Curls, Mohawk, Spiky, TopKnot, FlatTop, Mane, Locks};
    // at() throws for a model outside the table, so the plain indexing after it is reached only
    // with a valid one.
    Shape hair = Makers.at(model)(build);
    // These two have already coloured hair and trim separately; one colour over the whole would
    // wipe out the trim.
    const bool hasBand = Makers[model] == TopKnot || Makers[model] == Mane;
    return (hasBand ? hair : hair.Texel(swatch::Main)).Bone(rig::Head);
}

Shape Ponytail(const Build& build)
{
    Shape hair = SkullCap(build, LongLine, 0.035f);
    hair += Blob({0.17f, 0.07f, 0.08f}, 2, build.Sides(10, 6)).Turn({0, 0, -18}).At(OnSkull(18, 46, 0.01f));
    hair += Tube({{0, 1.93f, -0.1f}, {0.04f, 2.07f, -0.2f}, {0.16f, 2.03f, -0.34f}, {0.26f, 1.8f, -0.38f},
                     {0.28f, 1.56f, -0.33f}},
        {0.05f, 0.085f, 0.115f, 0.095f, 0.02f}, build.Sides(8, 6));
    return hair.Texel(swatch::Main).Bone(rig::Head);
}

Shape Beard(const Build& build, int model)
{
    const std::vector<float> fullEdge{137, 135, 122, 112, 100, 88};
    Shape beard;
    switch (model) {
    case 0: // Full.
        beard = JawLayer(build, fullEdge, 0.03f);
        beard += Moustache(build, 0.06f, 0.12f);
        break;
    case 1: // Handlebar.
        beard = Moustache(build, -0.04f, 0.17f);
        break;
    case 2: // Goatee.
        beard = ChinTuft(build, {0.07f, 0.06f, 0.055f});
        beard += Moustache(build, 0.07f, 0.105f);
        break;
    case 3: // Long.
        beard = JawLayer(build, fullEdge, 0.035f);
        beard += ChinTuft(build, {0.15f, 0.125f, 0.11f});
        beard += Moustache(build, 0.08f, 0.14f);
        break;
    case 4: // Chin strap.
        beard = JawLayer(build, {140, 139, 134, 124, 110, 90}, 0.018f);
        break;
    // Takes 5 and any number not listed, so unlike Hair this never rejects a model. Starting at 28
    // degrees leaves the chin bare.
    default: // Mutton chops.
        beard = JawLayer(build, {122, 110, 98, 86}, 0.035f, 28);
        break;
    }
    return beard.Texel(swatch::Main).Bone(rig::Head);
}

} // namespace liftora::meshes
