/*
 * Makes the figure's clothes and accessories, each as a Shape fitted to the same rig and Build as
 * the body. Sizes come in scrawny and huge pairs that stay a little outside the skin, and paired
 * items are made on the right bones and mirrored by BothSides, which also swaps the bones.
 * Headwear takes no muscle into account, since the skull has one size. As in the body, only the
 * detail may change how many points a garment has, or the muscle blend shape would pair the wrong
 * ones.
 */
#include "scenes/figure/meshes/Meshes.h"

namespace liftora::meshes {
namespace {

using namespace rig;
using namespace shapes;

// Pieces painted in these colours also take the white swatch.
constexpr std::uint32_t Gold = 0xffc533, Red = 0xf0484f, Slate = 0x453d63;

/// A cuff around a hanging limb.
Shape Band(const Build& build, Vec3 center, float radius, float height)
{
    // The fine profile narrows at both ends to tuck its edges into the limb: a huge training
    // glove's cuff goes from 0.098 to 0.059, inside the wrist's 0.066. The coarse one is a plain
    // tube.
    const float half = height / 2;
    const std::vector<Vec2> rounded{
        {radius * 0.6f, -half}, {radius, -half * 0.7f}, {radius, half * 0.7f}, {radius * 0.6f, half}};
    const std::vector<Vec2> plain{{radius, -half}, {radius, half}};
    return Lathe(build.IsFine() ? rounded : plain, build.Sides(12, 6)).At(center).Outline(build.FineLine(0.7f));
}

/// Shorts whose legs end `length` below the hip.
Shape Pants(const Build& build, float length, float waistHeight)
{
    const float leg = build(0.092f, 0.152f);
    const Vec3 hip = RestPosition(ThighR);
    Shape pants = Blob(build({0.185f, 0.135f, 0.135f}, {0.25f, 0.15f, 0.18f}), 2.6f, build.Sides(14, 8))
                      .At({0, 0.755f, 0})
                      .Bone(Hips)
                      .Texel(swatch::Main);
    // The top narrows to hide within the hips, and the last point turns the hem inwards as far as
    // the thigh, closing the gap around it. Hanging drops points 1 and 3 from the coarse model, so
    // the hem and its turn must stay at 4 and 5.
    Shape sleeve = Hanging(build, hip,
        {{leg * 0.4f, -0.07f}, {leg * 0.78f, -0.03f}, {leg * 0.92f, 0.04f}, {leg, length * 0.6f}, {leg, length},
            {leg * 0.4f, length + 0.005f}})
                       .Texel(swatch::Main);
    if (build.IsFine())
        sleeve += Band(build, hip - Vec3(0, length - 0.01f, 0), leg + 0.006f, 0.035f).Texel(swatch::Trim).Outline(0);
    pants += BothSides(sleeve.Bone(ThighR));
    // Trunk shares its points between hips and chest, at height 0.915 already 0.175 to the chest.
    // Bone(Hips) comes after it so that the waistband stays with the shorts.
    return pants += Trunk(build, 0.82f, 0.82f + waistHeight, 0.026f).Bone(Hips).Texel(swatch::Trim);
}

/// A shoe on the right foot, with its upper and its sole in these bands.
Shape Shoe(const Build& build, float size, Vec2 upper, Vec2 sole)
{
    // Muscle widens the shoe but does not lengthen it. The sole's centre height equals its half
    // height, 0.028, so it rests on y = 0 at any `size`. The caller sets the bone.
    const float width = build(0.078f, 0.098f) * size;
    Shape shoe = Blob({width, 0.072f, 0.15f * size}, 2.4f, build.Sides(12, 6)).At({HipX, 0.082f, 0.05f}).Texel(upper);
    return shoe
        += Blob({width + 0.008f, 0.028f, 0.16f * size}, 3, build.Sides(12, 6)).At({HipX, 0.028f, 0.05f}).Texel(sole);
}

} // namespace

Shape Shorts(const Build& build)
{
    return Pants(build, 0.19f, 0.06f);
}

Shape Trunks(const Build& build)
{
    constexpr float Length = 0.25f;
    Shape trunks = Pants(build, Length, 0.095f);
    // Just in front of the waistband, whose depth here is about 0.147 scrawny and 0.183 huge. The
    // star sits half the plate's thickness further out.
    const float front = build(0.15f, 0.19f);
    trunks += Cylinder(0.075f, 0.03f, build.Sides(12, 5))
                  .Turn({90, 0, 0})
                  .At({0, 0.865f, front})
                  .Texel(swatch::White)
                  .Paint(Gold)
                  .Bone(Hips);
    if (build.IsFine()) {
        trunks += Star(0.052f, 0.02f).At({0, 0.865f, front + 0.015f}).Texel(swatch::Shade).Bone(Hips).Outline(0);
        const Vec3 side = RestPosition(ThighR) + Vec3(build(0.08f, 0.138f), -Length * 0.55f, 0);
        trunks += BothSides(
            RoundBox({0.035f, Length * 0.8f, 0.07f}, 0.012f).At(side).Texel(swatch::Trim).Bone(ThighR).Outline(0));
    }
    return trunks;
}

Shape Sneakers(const Build& build)
{
    // The foot's bone is set before the sock is added, because the sock belongs to the shin.
    Shape shoe = Shoe(build, 1, swatch::White, swatch::Main).Bone(FootR);
    if (build.IsFine())
        shoe += Band(build, {HipX, 0.165f, 0}, build(0.052f, 0.076f), 0.07f).Texel(swatch::White).Bone(ShinR);
    return BothSides(shoe);
}

Shape HighTops(const Build& build)
{
    const float ankle = build(0.064f, 0.092f);
    Shape shoe = Shoe(build, 1.1f, swatch::Main, swatch::White);
    if (build.IsFine())
        shoe += Blob({build(0.068f, 0.085f), 0.045f, 0.06f}, 2, 8)
                    .At({HipX, 0.085f, 0.165f})
                    .Texel(swatch::Trim)
                    .Outline(0.5f);
    shoe.Bone(FootR);
    // The shaft follows the shin while the shoe follows the foot. It reaches down to 0.10 and the
    // upper comes up to 0.154, so they overlap where the ankle bends.
    Shape shaft = Band(build, {HipX, 0.18f, 0}, ankle, 0.16f).Texel(swatch::Main);
    if (build.IsFine())
        shaft += Band(build, {HipX, 0.255f, 0}, ankle + 0.016f, 0.045f).Texel(swatch::Trim);
    return BothSides(shoe += shaft.Bone(ShinR));
}

Shape TrainingGloves(const Build& build)
{
    const Vec3 fist = RestPosition(HandR);
    Shape glove = Blob(Vec3(build(0.082f, 0.106f)), 2.5f, build.Sides(10, 6)).At(fist).Texel(swatch::Main).Bone(HandR);
    // The cuff follows the forearm, so the wrist can bend between it and the glove; on the boxing
    // gloves the cuff is part of the hand.
    glove += Band(build, fist + Vec3(0, 0.115f, 0), build(0.06f, 0.098f), 0.08f).Texel(swatch::Trim).Bone(ForearmR);
    return BothSides(glove);
}

Shape BoxingGloves(const Build& build)
{
    const Vec3 fist = RestPosition(HandR);
    const float size = build(0.125f, 0.15f);
    Shape glove = Blob({size, size * 1.12f, size}, 2.3f, build.Sides(14, 8)).At(fist - Vec3(0, 0.02f, 0));
    glove += Blob({0.05f, 0.075f, 0.05f}, 2, 8).At(fist + Vec3(-size * 0.6f, 0.01f, size * 0.65f)).Outline(0.7f);
    glove.Texel(swatch::Main);
    glove += Band(build, fist + Vec3(0, 0.145f, 0), build(0.08f, 0.112f), 0.085f).Texel(swatch::Trim);
    return BothSides(glove.Bone(HandR));
}

Shape CapButton(const Build& build)
{
    // Lifted by 0.05, the ball's centre lies just outside the cap's layer of 0.045. The star, 40
    // degrees down the front, stays above the cap's edge at 58.
    Shape trim = Ball(0.032f, build.Sides(8, 4)).At(OnSkull(0, 0, 0.05f));
    if (build.IsFine())
        trim += Star(0.06f, 0.02f).Turn({-32, 0, 0}).At(OnSkull(0, 40, 0.05f)).Outline(0.3f);
    return trim.Texel(swatch::White).Bone(Head);
}

Shape Cap(const Build& build)
{
    // Five values lie 45 degrees apart from brow to nape and serve both sides, so the edge is 76
    // degrees down at the ears.
    Shape cap = SkullCap(build, {58, 62, 76, 90, 96}, 0.045f).Texel(swatch::Main);
    cap += Blob({0.22f, 0.022f, 0.19f}, 2.5f, build.Sides(14, 7))
               .Turn({-14, 0, 0})
               .At({0, 1.875f, 0.3f})
               .Texel(swatch::Trim);
    return cap.Bone(Head);
}

Shape Headphones(const Build& build)
{
    const int steps = build.Sides(10, 4);
    std::vector<Vec3> arch;
    // A negative angle down leads to the other side of the head, so one sweep runs from ear to ear
    // over the crown.
    for (int i = 0; i <= steps; ++i)
        arch.push_back(OnSkull(90, Lerp(-88.0f, 88.0f, float(i) / float(steps)), 0.085f));
    Shape set = Tube(arch, {0.03f}, build.Sides(6, 4)).Texel(swatch::Trim);
    Shape cup = Blob({0.062f, 0.115f, 0.105f}, 2.6f, build.Sides(12, 6)).At({0.335f, 1.66f, 0.02f}).Texel(swatch::Main);
    if (build.IsFine()) {
        cup += Blob({0.03f, 0.065f, 0.06f}, 2.4f, 10).At({0.385f, 1.66f, 0.02f}).Texel(swatch::Trim).Outline(0.4f);
        cup += Blob({0.03f, 0.122f, 0.112f}, 2.6f, 10).At({0.29f, 1.66f, 0.02f}).Texel(swatch::White).Paint(Slate);
    }
    return (set += cup.Mirrored()).Bone(Head);
}

Shape NoelHat(const Build& build)
{
    const Vec3 tip(0.33f, 2.15f, -0.05f);
    // One radius for each point of the path. Only this tube is red, as the brim and the ball are
    // added after the paint.
    Shape hat = Tube({{0, 1.9f, 0.02f}, {0.01f, 2.07f, 0.01f}, {0.08f, 2.22f, -0.01f}, {0.22f, 2.26f, -0.03f}, tip},
        {0.28f, 0.225f, 0.135f, 0.075f, 0.03f}, build.Sides(14, 7))
                    .Paint(Red);
    hat += Ring(0.285f, 0.068f, build.Sides(18, 8), build.Sides(8, 4)).Turn({-8, 0, 0}).At({0, 1.9f, 0.03f});
    hat += Ball(0.075f, build.Sides(10, 5)).At(tip);
    return hat.Texel(swatch::White).Bone(Head);
}

Shape Headband(const Build& build)
{
    return Ring(0.265f, 0.04f, build.Sides(16, 8), 4).At(HeadCenter + Vec3(0, 0.15f, 0)).Texel(swatch::Main).Bone(Head);
}

Shape KneeBands(const Build& build)
{
    return BothSides(Band(build, RestPosition(ShinR), build(0.075f, 0.115f), 0.12f).Texel(swatch::Main).Bone(ShinR));
}

Shape Watch(const Build& build)
{
    // Built straight on the left arm, so it has no twin; the face sits towards -x, the outer side
    // there.
    const Vec3 wrist = RestPosition(HandL) + Vec3(0, 0.13f, 0);
    const float radius = build(0.06f, 0.098f);
    Shape watch = Band(build, wrist, radius, 0.045f).Texel(swatch::Main);
    watch += RoundBox({0.03f, 0.075f, 0.075f}, 0.01f).At(wrist - Vec3(radius, 0, 0)).Texel(swatch::Trim);
    return watch.Bone(ForearmL);
}

Shape Shirt(const Build& build)
{
    // At the height of the chest muscles the huge front comes to about 0.241 * 1.35 = 0.325, clear
    // of their 0.28. Trunk's blend is kept, so the shirt bends with the torso.
    Shape shirt = Trunk(build, 0.88f, 1.43f, 0.028f).Edit([&](Vertex& vertex) {
        // Room for the chest muscles.
        if (vertex.position.z > 0 && vertex.position.y > 1)
            vertex.position.z *= build(1.1f, 1.35f);
    });
    const float arm = build(0.085f, 0.185f);
    // The first four points follow a quarter circle about the shoulder joint, so the sleeve's top
    // turns in place as the arm lifts.
    shirt += BothSides(Hanging(build, RestPosition(UpperArmR),
        {{0, -arm}, {arm * 0.5f, -arm * 0.87f}, {arm * 0.85f, -arm * 0.55f}, {arm, 0}, {arm * 0.95f, 0.17f}})
                           .Bone(UpperArmR));
    return shirt.Texel(swatch::Main);
}

Shape Whistle(const Build& build)
{
    // Far enough out to clear the shirt as well, whose front at height 1.2 is about 0.146 scrawny
    // and 0.328 huge.
    const float front = build(0.155f, 0.34f);
    // The cord ends at x = 0, where its mirrored half meets it above the whistle.
    Shape whistle = Rod({0.09f, 1.42f, front * 0.7f}, {0, 1.2f, front + 0.01f}, 0.011f, 4).Mirrored().Outline(0);
    whistle += Ball(0.035f, 5).At({0, 1.17f, front + 0.02f}).Paint(Gold);
    return whistle.Texel(swatch::White).Bone(Chest);
}

} // namespace liftora::meshes
