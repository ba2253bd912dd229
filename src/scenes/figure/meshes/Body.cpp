/*
 * Builds the figure's bare body for one Build: trunk, head with its face, and limbs made for the
 * right side and mirrored. Each maker reads its joints from the rig and puts its pieces on bones,
 * and Body joins the results so that seams lose their ink. MakeGarment subtracts the scrawny mesh
 * from the huge one point by point, so the number and order of points may depend on the detail but
 * never on the muscle.
 */
#include "scenes/figure/meshes/Meshes.h"

namespace liftora::meshes {
namespace {

using namespace rig;
using namespace shapes;

constexpr std::uint32_t Ink = 0x2b2140;

/// A flat, unlined oval that faces +z and bulges a little.
Shape Spot(const Build& build, Vec2 radii, float bulge, std::uint32_t color)
{
    // Both profiles run from the rim to the tip along +y. The quarter turn points the tip to +z
    // before the scale, which then takes width and height from `radii` and depth from `bulge`.
    const std::vector<Vec2> dome{{1, 0}, {0.7f, 0.75f}, {0, 1}}, cone{{1, 0}, {0, 1}};
    return Lathe(build.IsFine() ? dome : cone, build.Sides(14, 7))
        .Turn({90, 0, 0})
        .Scale({radii, bulge})
        .Edit([](Vertex& vertex) { vertex.normal = glm::normalize(Vec3(0, 0.5f, 1)); })
        .Texel(swatch::White)
        .Paint(color)
        .Outline(0);
}

/// Bends something drawn flat about the origin onto the face.
Shape& Stick(Shape& shape, float x, float y, float lift)
{
    // Changes the caller's own shape. OnFace finds the skull's depth at each point's x and y, and
    // the point's old z is added to it, so stacked layers keep their order on the curve.
    return shape.Edit([&](Vertex& vertex) {
        vertex.position = OnFace(x + vertex.position.x, y + vertex.position.y, vertex.position.z + lift);
    });
}

Shape Eye(const Build& build)
{
    // The layers are spaced in z so that none cuts through the next: the rim bulges to 0.004, the
    // white runs from there to 0.012, the inner spot from 0.013 to 0.017, and the glint starts at
    // 0.018.
    Shape eye = Spot(build, {0.069f, 0.079f}, 0.004f, Ink);
    eye += Spot(build, {0.058f, 0.067f}, 0.008f, 0xffffff).At({0, -0.002f, 0.004f});
    eye += Spot(build, {0.034f, 0.044f}, 0.004f, Ink).At({-0.009f, -0.003f, 0.013f});
    if (build.IsFine())
        eye += Spot(build, {0.012f, 0.013f}, 0.002f, 0xffffff).At({0.002f, 0.014f, 0.018f});
    return Stick(eye, 0.112f, RestPosition(Eyes).y, 0.004f).Bone(Eyes);
}

Shape Smile(const Build& build)
{
    Shape mouth = Spot(build, {0.075f, 0.046f}, 0.003f, 0x4a1c33);
    mouth += Spot(build, {0.055f, 0.022f}, 0.002f, 0xffffff).At({0, 0.005f, 0.005f});
    // Has to come before Stick, while x and y still count from the mouth's middle. The upper half
    // is flattened and the corners rise with the square of x: at 0.075, by about 0.015.
    mouth.Edit([](Vertex& vertex) {
        Vec3& at = vertex.position;
        at.y = (at.y > 0 ? at.y * 0.4f : at.y) + 2.6f * at.x * at.x;
    });
    return Stick(mouth, 0, RestPosition(Mouth).y, 0.016f).Bone(Mouth);
}

Shape HeadAndFace(const Build& build)
{
    const Shape skull = Blob(HeadRadii, HeadSquareness, build.Sides(22, 12)).At(HeadCenter).Texel(swatch::Main);
    const Shape ears
        = Blob({0.04f, 0.06f, 0.045f}, 2, build.Sides(10, 5)).At({0.29f, 1.66f, 0.01f}).Texel(swatch::Main).Mirrored();
    const Shape nose = Blob({0.042f, 0.034f, 0.04f}, 2, build.Sides(10, 5))
                           .At(OnFace(0, 1.615f))
                           .Texel(swatch::Trim)
                           .Outline(build.FineLine(0.4f));
    // The face is added after this join, so its thin layers are not taken for parts that meet the
    // skull. Body then passes head and face as one part, which Joined does not compare with
    // itself.
    Shape head = Joined({skull, ears, nose});
    head.Bone(Head);

    Shape brow = Spot(build, {0.072f, 0.021f}, 0.004f, 0x3a2530);
    head += BothSides(Stick(brow, RestPosition(BrowR).x, RestPosition(BrowR).y, 0.026f).Bone(BrowR));
    head += BothSides(Eye(build));
    return head += Smile(build);
}

/// The muscles start out sunk beneath the skin and swell through it.
Shape Torso(const Build& build)
{
    Shape torso = Trunk(build, 0.80f, 1.50f, 0);
    // On the scrawny body the front lies near z = 0.05 + 0.04 = 0.09, inside a trunk about 0.10
    // deep there; on the huge one it reaches about 0.28, well past the trunk's 0.21.
    Shape muscles = Blob(build({0.085f, 0.07f, 0.04f}, {0.175f, 0.125f, 0.115f}), 2.5f, build.Sides(14, 6))
                        .Turn({-8, 12, 6})
                        .At(build({0.07f, 1.24f, 0.05f}, {0.165f, 1.245f, 0.165f}))
                        .Bone(Chest)
                        .Outline(build.FineLine(build(0.1f, 0.8f)));
    for (int row = 0; row < build.Sides(3, 2); ++row) {
        const float y = 1.085f - 0.074f * float(row);
        // The same weighting as in Trunk, so the muscles bend with the skin behind them: rows at
        // 1.085, 1.011 and 0.937 follow the chest by 1, 0.655 and 0.285.
        const float share = Clamp01((y - 0.88f) / 0.2f);
        const Vec3 place = build({0.04f, y, 0.07f}, {0.06f, y, 0.172f - 0.016f * float(row)});
        muscles += Blob(build({0.04f, 0.036f, 0.03f}, {0.062f, 0.043f, 0.045f}), 2.8f, build.Sides(8, 4))
                       .At(place)
                       .Outline(build.FineLine(build(0.1f, 0.55f)))
                       .Edit([share](Vertex& vertex) {
                           vertex.bones = {Hips, Chest};
                           vertex.secondWeight = share;
                       });
    }
    return Joined({torso, muscles.Mirrored()}).Texel(swatch::Main);
}

Shape Arm(const Build& build)
{
    const Vec3 shoulder = RestPosition(UpperArmR), elbow = RestPosition(ForearmR), fist = RestPosition(HandR);
    const float top = build(0.056f, 0.115f), joint = build(0.045f, 0.088f), wrist = build(0.038f, 0.066f);
    const float length = ArmBoneLength;

    // The last three points round the end off into half a ball about the elbow, and the forearm
    // starts with the matching upper half, so the joint stays closed as it bends.
    Shape arm = Hanging(build, shoulder,
        {{top, 0}, {build(0.05f, 0.125f), 0.12f}, {build(0.046f, 0.118f), 0.22f}, {joint, length},
            {joint * 0.7f, length + joint * 0.7f}, {0, length + joint}});
    arm += Blob(build(Vec3(0.064f), {0.16f, 0.155f, 0.16f}), 2, build.Sides(14, 7))
               .At(shoulder + build(Vec3(0), {0.008f, -0.012f, 0}));
    arm += Blob(build({0.03f, 0.07f, 0.03f}, {0.105f, 0.122f, 0.115f}), 2, build.Sides(12, 6))
               .At(shoulder + build({0, -0.2f, 0.005f}, {0, -0.215f, 0.068f}))
               .Outline(build.FineLine(0.7f));
    if (build.IsFine()) {
        arm += Blob(build({0.025f, 0.07f, 0.025f}, {0.095f, 0.12f, 0.09f}), 2, 10)
                   .At(shoulder + build({0, -0.18f, 0}, {0.01f, -0.19f, -0.06f}))
                   .Outline(0.7f);
    }
    arm.Bone(UpperArmR);

    arm += Hanging(build, elbow,
        {{0, -joint}, {joint * 0.7f, -joint * 0.7f}, {joint, 0}, {build(0.048f, 0.11f), 0.07f},
            {build(0.046f, 0.106f), 0.14f}, {wrist, 0.28f}, {wrist, 0.33f}})
               .Bone(ForearmR);

    Shape hand = Blob(Vec3(build(0.068f, 0.092f)), 2.5f, build.Sides(10, 6)).At(fist);
    if (build.IsFine())
        hand += Blob({0.03f, 0.042f, 0.03f}, 2, 6)
                    .At(fist + build({-0.04f, 0, 0.05f}, {-0.055f, 0, 0.07f}))
                    .Outline(0.6f);
    return (arm += hand.Bone(HandR)).Texel(swatch::Main);
}

Shape Leg(const Build& build)
{
    const float knee = build(0.052f, 0.09f), ankle = build(0.04f, 0.062f);
    const float length = LegBoneLength;
    Shape leg = Hanging(build, RestPosition(ThighR),
        {{build(0.055f, 0.125f), 0.1f}, {build(0.052f, 0.122f), 0.2f}, {knee, length},
            {knee * 0.7f, length + knee * 0.7f}, {0, length + knee}})
                    .Bone(ThighR);
    // The shin starts at 0.96 of the knee's radius, just inside the thigh's rounded end, so that
    // the two surfaces do not coincide.
    leg += Hanging(build, RestPosition(ShinR),
        {{knee * 0.96f, 0}, {build(0.05f, 0.102f), 0.06f}, {build(0.05f, 0.104f), 0.12f}, {ankle, 0.25f},
            {ankle, length}})
               .Bone(ShinR);
    return leg.Texel(swatch::Main);
}

} // namespace

Shape Body(const Build& build)
{
    return Joined({Torso(build), HeadAndFace(build), BothSides(Arm(build)), BothSides(Leg(build))});
}

} // namespace liftora::meshes
