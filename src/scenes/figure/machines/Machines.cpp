/*
 * Builds the gym machines, level by level, and attaches them to an object. A function per machine
 * returns the shape for one level and detail, with moving pieces tied to the carried bones and the
 * rest left on the root. Levels add to the ones below, apart from one machine whose levels are
 * complete in themselves. A table pairs the functions with names, and BuildMachine makes a hidden
 * part for each level. Measures shared with the exercises come from the station constants, so that
 * body and machine meet.
 */
#include "scenes/figure/machines/Machines.h"

#include "scenes/figure/clips/Exercises.h"
#include "scenes/figure/machines/Hardware.h"

#include <algorithm>

namespace liftora {
namespace {

using H = Hardware;

// These numbers index the bind poses that BuildMachine assigns, so a further bone needs another
// entry there.
constexpr int Carried = 1, CarriedLeft = 2; ///< The bones after the root.
constexpr int TopLevel = MachineLevels - 1;

Shape InBothHands(const Shape& weight)
{
    // Bone changes the shape it is called on, hence a copy for each hand.
    Shape pair = weight;
    pair.Bone(Carried);
    return pair += Shape(weight).Bone(CarriedLeft);
}

Shape OverheadPress(int level, Detail detail)
{
    return H{detail}.Barbell(level, 0.78f, 0.19f).Bone(Carried);
}

Shape BicepsCurl(int level, Detail detail)
{
    return InBothHands(H{detail}.Dumbbell(level));
}

Shape LateralRaise(int level, Detail detail)
{
    // The quarter turn lays the handle along z instead of x.
    return InBothHands(H{detail}.Dumbbell(level).Turn({0, 90, 0}));
}

Shape Squat(int level, Detail detail)
{
    const H h{detail};
    // The barbell gets its bone before the stand is merged, so the stand stays put while the bar
    // moves.
    Shape machine = h.Barbell(level, 0.92f, 0.2f).Bone(Carried);
    if (level == 0) {
        Shape stand = h.Box({0.09f, 1.5f, 0.09f}, {0.72f, 0.75f, -0.62f}, H::Violet);
        stand += h.Box({0.14f, 0.08f, 0.6f}, {0.72f, 0.04f, -0.55f}, H::Dark);
        if (h.IsFine())
            stand += h.Pipe({{0.72f, 1.2f, -0.6f}, {0.72f, 1.2f, -0.46f}, {0.72f, 1.29f, -0.42f}}, 0.025f, H::Steel);
        machine += stand.Mirrored();
    }
    // The posts end at 1.5, and the badges sit just above them.
    if (level == TopLevel)
        machine += h.Badge(0.12f, {0.72f, 1.6f, -0.62f}).Mirrored();
    return machine;
}

Shape Deadlift(int level, Detail detail)
{
    const H h{detail};
    // Passing a first radius of 0.3 also caps the plates of later levels, so they do not reach
    // below the first pair.
    Shape machine = h.Barbell(level, 0.7f, station::PlateRadius).Bone(Carried);
    if (level == 0)
        machine += h.Box({0.5f, 0.03f, 0.8f}, {0.86f, 0.01f, 0.28f}, H::Dark).Mirrored();
    // The mats span x from 0.61 to 1.11, which covers the plates of all levels, from about 0.66 to
    // 1.04.
    return machine;
}

Shape HeavyBag(int level, Detail detail)
{
    constexpr float Radius = 0.24f;
    const H h{detail};
    // Carried pieces are modelled with the pivot as their origin, so they swing about it. Fixed
    // pieces add the pivot to their position instead.
    const Vec3 pivot = station::BagPivot;
    // The stripe is 0.012 wider than the bag, or it would vanish into its surface.
    const auto stripe = [&](float y, std::uint32_t color) {
        return h.Drum(Radius + 0.012f, 0.1f, {0, y, 0}, color).Outline(0.5f).Bone(Carried);
    };
    switch (level) {
    case 0: {
        const std::vector<Vec2> profile{
            {0, -1.56f}, {0.17f, -1.54f}, {Radius, -1.43f}, {Radius, -0.5f}, {0.17f, -0.37f}, {0, -0.33f}};
        Shape machine = shapes::Lathe(profile, h.IsFine() ? 18 : 8).Paint(H::Red);
        machine += h.Pipe({{0, 0, 0}, {0, -0.34f, 0}}, 0.02f, H::Steel);
        // This must come before the frame is added, or the frame would swing with the bag.
        machine.Bone(Carried);
        // Subtracting the pivot's height puts the foot on the floor, at (-0.6, 0, 1.32).
        const Vec3 foot = pivot + Vec3(-0.6f, -pivot.y, 0.2f);
        const Vec3 top(foot.x, pivot.y, foot.z);
        // The post stops 0.15 below the corner and goes on a quarter of the way along the arm,
        // which bevels the corner before the pipe ends at the pivot.
        machine += h.Pipe({foot, top - Vec3(0, 0.15f, 0), glm::mix(top, pivot, 0.25f), pivot}, 0.05f, H::Dark);
        return machine += h.Drum(0.3f, 0.08f, foot + Vec3(0, 0.04f, 0), H::Dark);
    }
    case 1:
        return stripe(-0.6f, H::White);
    case 2:
        return stripe(-1.33f, H::White);
    case 3:
        // The weight spans 0.08 to 0.24 in height, so it rests on top of the foot from level 0.
        return h.Drum(0.24f, 0.16f, pivot + Vec3(-0.6f, 0.16f - pivot.y, 0.2f), H::Blue);
    default: {
        // This offset is about 0.24 from the bag's axis, which is its radius, so the star lies on
        // the surface.
        Shape trim = h.Badge(0.15f, Vec3(0)).Turn({0, -110, 0}).At({0.225f, -0.96f, 0.085f}).Bone(Carried);
        return trim += h.Knob(0.09f, pivot, H::Gold);
    }
    }
}

Shape TreadmillRun(int level, Detail detail)
{
    const H h{detail};
    const float tread = station::TreadHeight;
    Shape machine;
    switch (level) {
    case 0:
        machine = h.Box({0.84f, tread - 0.03f, 1.6f}, {0, tread / 2 - 0.01f, 0.05f}, H::Steel);
        // The belt's top comes out at exactly the tread height: its center is 0.03 below and it is
        // 0.06 thick.
        machine += h.Box({0.62f, 0.06f, 1.5f}, {0, tread - 0.03f, 0.03f}, H::Dark);
        machine += h.Pipe({{0.38f, 0.1f, 0.78f}, {0.38f, 1.02f, 0.86f}}, 0.04f, H::Steel).Mirrored();
        return machine += h.Pipe({{-0.38f, 1.02f, 0.86f}, {0.38f, 1.02f, 0.86f}}, 0.04f, H::Dark);
    case 1:
        return h.Box({0.88f, 0.22f, 0.3f}, {0, 0.14f, 0.78f}, H::Blue);
    case 2:
        machine = h.Box({0.72f, 0.3f, 0.1f}, Vec3(0), H::Blue);
        if (h.IsFine())
            machine += h.Box({0.5f, 0.18f, 0.12f}, Vec3(0), 0xa6f5c0).Outline(0.4f);
        // The console is tilted about its own center first and then moved to the handrail.
        return machine.Turn({35, 0, 0}).At({0, 1.08f, 0.9f});
    case 3:
        return h.Pipe({{0.4f, 0.95f, 0.85f}, {0.47f, 0.92f, 0.3f}, {0.47f, 0.8f, 0.2f}}, 0.035f, H::Red).Mirrored();
    default:
        machine = h.Box({0.1f, 0.08f, 1.3f}, {0.39f, tread - 0.02f, -0.06f}, H::Gold).Mirrored();
        return machine += h.Badge(0.11f, {0, 0.17f, 0.94f});
    }
}

/// Only one of its levels is shown at a time, so each is the whole machine.
Shape InnerThighSqueezes(int level, Detail detail)
{
    const H h{detail};
    const std::uint32_t color = H::Tier(level);
    const float seat = station::SeatHeight;
    Shape machine = h.Box({0.62f, 0.11f, 0.42f}, {0, seat - 0.05f, -0.12f}, color);
    machine += h.Box({0.6f, 0.78f, 0.11f}, Vec3(0), color).Turn({-8, 0, 0}).At({0, seat + 0.48f, -0.36f});
    machine += h.Box({0.2f, seat - 0.1f, 0.24f}, {0, seat / 2 - 0.05f, -0.15f}, H::Dark);
    machine += h.Box({0.9f, 0.06f, 0.5f}, {0, 0.03f, -0.3f}, H::Dark);
    machine
        += h.Pipe({{0.2f, seat - 0.08f, -0.15f}, {0.52f, seat - 0.05f, -0.1f}, {0.52f, 0.66f, -0.08f}}, 0.03f, H::Steel)
               .Mirrored();
    machine += h.Pipe({{0.78f, 0, -0.45f}, {0.78f, 1.25f, -0.45f}}, 0.03f, H::Steel);
    const int slabs = h.IsFine() ? 2 + level : 1;
    // Low detail merges the stack into one slab of the same height: level 3 has five slabs of 0.13
    // or a single one of 0.65.
    const float slab = 0.13f * float(2 + level) / float(slabs);
    // The first two slabs are iron and each further one takes the next level's color, so level 3
    // shows tiers 0, 0, 1, 2, 3.
    for (int i = 0; i < slabs; ++i)
        machine += h.Box({0.34f, slab, 0.26f}, {0.78f, slab * (float(i) + 0.5f), -0.45f},
            H::Tier(h.IsFine() ? std::max(0, i - 1) : level));
    if (level == TopLevel)
        machine += h.Badge(0.13f, {0.78f, 1.32f, -0.45f});

    // The pad is offset from its bone's origin, and the copy for the other bone is mirrored. The
    // first use takes a copy because Bone would change the pad itself.
    Shape pad = h.Box({0.07f, 0.17f, 0.22f}, {-0.14f, -0.27f, 0}, H::Dark);
    machine += Shape(pad).Bone(Carried);
    return machine += pad.Scale({-1, 1, 1}).Bone(CarriedLeft);
}

/// Each level's bell encloses the one before.
Shape KettlebellSwing(int level, Detail detail)
{
    const H h{detail};
    const float radius = 0.125f + 0.017f * float(level);
    // The bell's top rises by 0.004 per level while its bottom sinks, from -0.38 at level 0 to
    // about -0.5 at level 4, so the older bell stays inside. The grip of the handle is at the
    // bone's origin.
    const Vec3 center(0, -0.13f - radius + 0.004f * float(level), 0);
    Shape bell = h.IsFine() || level == TopLevel ? h.Knob(radius, center, H::Tier(level)) : Shape();
    if (level == 0) {
        bell += h.Pipe({{-0.07f, -0.2f, 0}, {-0.18f, -0.08f, 0}, {-0.15f, 0, 0}, {0.15f, 0, 0}, {0.18f, -0.08f, 0},
                           {0.07f, -0.2f, 0}},
            0.028f, H::Dark);
    }
    return bell.Bone(Carried);
}

Shape ExerciseBike(int level, Detail detail)
{
    const H h{detail};
    const Vec3 crank = station::Crank, saddle = station::Saddle, grip = station::Handlebar;
    const Vec3 hub(0, 0.38f, 0.68f);
    Shape machine;
    switch (level) {
    case 0:
        // The crank is modelled around the origin because its bone turns there. The pedals lie on
        // opposite sides, half a turn apart, at the radius that the exercise uses too.
        machine = h.Wheel(0.13f, 0.2f, Vec3(0), H::Dark);
        machine += h.Box({0.24f, 0.04f, 0.1f}, {0.17f, station::CrankRadius, 0}, H::Steel);
        machine += h.Box({0.24f, 0.04f, 0.1f}, {-0.17f, -station::CrankRadius, 0}, H::Steel);
        machine.Bone(Carried);
        machine += h.Pipe({saddle, crank, {0, 0.05f, -0.4f}}, 0.05f, H::Blue);
        machine += h.Pipe({crank, {0, 0.8f, 0.6f}}, 0.05f, H::Blue);
        machine += h.Pipe({{0, 0.05f, 0.78f}, {0, grip.y, grip.z}}, 0.045f, H::Blue);
        machine += h.Pipe({Pose::Mirror(grip) - Vec3(0.14f, 0, 0), grip + Vec3(0.14f, 0, 0)}, 0.032f, H::Dark);
        machine += h.Box({0.26f, 0.08f, 0.34f}, saddle, H::Dark);
        // The wheel of level 1 encloses this one, so low detail goes without it.
        machine += h.IsFine() ? h.Wheel(0.22f, 0.1f, hub, H::Tier(0)) : Shape();
        for (const float z : {-0.42f, 0.78f})
            machine += h.Box({0.66f, 0.08f, 0.12f}, {0, 0.04f, z}, H::Dark);
        return machine;
    case 1:
        return h.Wheel(0.27f, 0.12f, hub, H::Steel);
    case 2:
        return h.Box({0.26f, 0.18f, 0.07f}, Vec3(0), H::Green).Turn({30, 0, 0}).At({0, grip.y + 0.08f, grip.z + 0.08f});
    case 3:
        // Smaller but thicker than the wheel of level 1, so it shows 0.02 on either side.
        return h.Wheel(0.19f, 0.16f, hub, H::Red);
    default:
        machine = h.Knob(0.055f, grip + Vec3(0.17f, 0, 0), H::Gold).Mirrored();
        // The star is pushed out by 0.09 before the turn, which clears the hub of level 3 with its
        // half thickness of 0.08. The mirroring puts one on each side.
        return machine += h.Badge(0.13f, {0, 0, 0.09f}).Turn({0, 90, 0}).At(hub).Mirrored();
    }
}

Shape BenchPress(int level, Detail detail)
{
    const H h{detail};
    const float seat = station::SeatHeight;
    Shape machine = h.Barbell(level, 0.8f, 0.19f).Bone(Carried);
    if (level == 0) {
        machine += h.Box({0.5f, 0.1f, 0.42f}, {0, seat - 0.04f, 0.2f}, H::Red);
        // The backrest is modelled upright with its lower end near the origin, so the recline tips
        // it about that end before it moves to the seat.
        machine += h.Box({0.5f, 1.2f, 0.1f}, {0, 0.5f, -0.24f}, H::Red)
                       .Turn({-station::BenchRecline, 0, 0})
                       .At({0, seat + 0.16f, 0.15f});
        machine += h.Pipe({{0, 0, 0.25f}, {0, seat - 0.05f, 0.25f}}, 0.05f, H::Steel);
        machine += h.Pipe({{0, 0, -0.65f}, {0, 0.75f, -0.6f}}, 0.05f, H::Steel);
        // The rear foot is 1.3 wide so that it reaches under the posts that level 2 places at
        // 0.62.
        for (const float z : {-0.65f, 0.25f})
            machine += h.Box({z < 0 ? 1.3f : 0.36f, 0.07f, 0.14f}, {0, 0.035f, z}, H::Dark);
    }
    if (level == 2)
        machine += h.Box({0.08f, 1.4f, 0.08f}, {0.62f, 0.7f, -0.65f}, H::Violet).Mirrored();
    if (level == TopLevel)
        machine += h.Badge(0.11f, {0.62f, 1.5f, -0.65f}).Mirrored();
    return machine;
}

Shape PullUp(int level, Detail detail)
{
    constexpr float Post = 0.92f;
    const H h{detail};
    const Vec3 corner = station::PullUpBar + Vec3(Post, 0, 0);
    Shape machine;
    switch (level) {
    case 0:
        // The post stands on the floor and ends 0.1 above the bar.
        machine = h.Box({0.1f, corner.y + 0.1f, 0.1f}, {Post, corner.y / 2 + 0.05f, corner.z}, H::Blue);
        machine += h.Box({0.15f, 0.08f, 0.9f}, {Post, 0.04f, corner.z - 0.15f}, H::Dark);
        // The bar joins after the mirroring, since it already runs from post to post.
        return machine.Mirrored() += h.Pipe({Pose::Mirror(corner), corner}, 0.03f, H::Steel);
    case 1:
        return h.Pipe({{Post, 0.06f, corner.z - 0.52f}, {Post, 0.9f, corner.z}}, 0.035f, H::Steel).Mirrored();
    case 2:
        return h.Box({0.17f, 0.55f, 0.17f}, {Post, 1.25f, corner.z}, H::Red).Mirrored();
    case 3:
        return h.Box({1.5f, 0.1f, 0.9f}, {0, 0.05f, 0.05f}, H::Green);
    default:
        machine = h.Knob(0.085f, corner, H::Gold);
        return (machine += h.Badge(0.14f, corner + Vec3(0, 0.22f, 0))).Mirrored();
    }
}

// The size must match the entries: a larger one would leave a model without a function. The names
// become part of the object names, as in Squat_Lv0.
constexpr std::array<MachineModel, 12> Models{{
    {"Overhead_Press", OverheadPress},
    {"Biceps_Curl", BicepsCurl},
    {"Squat", Squat},
    {"Heavy_Bag", HeavyBag},
    {"Treadmill_Run", TreadmillRun},
    {"Deadlift", Deadlift},
    {"Lateral_Raise", LateralRaise},
    {"Inner_Thigh_Squeezes", InnerThighSqueezes},
    {"Kettlebell_Swing", KettlebellSwing},
    {"Exercise_Bike", ExerciseBike},
    {"Bench_Press", BenchPress},
    {"Pull_Up", PullUp},
}};

} // namespace

std::span<const MachineModel> MachineModels()
{
    // The span points into a constant table that lasts as long as the program, so callers may keep
    // it.
    return Models;
}

void BuildMachine(Object& root, const MachineModel& model)
{
    for (int level = 0; level < MachineLevels; ++level) {
        const std::string name = fmt::format("{}_Lv{}", model.name, level);
        // The model and level are captured by value, so building a mesh later does not depend on
        // the caller's reference or the loop variable.
        auto& part = FigurePart::AddTo(root, name, name, [model, level](Detail detail) {
            Mesh mesh = model.level(level, detail).ToMesh();
            // Identity bind poses for the root and both carried bones mean that pieces are
            // modelled directly in the space of their bone.
            mesh.bindPoses.assign(CarriedLeft + 1, Mat4(1));
            return mesh;
        });
        // Every level starts hidden, and whoever uses the machine activates the ones to show.
        part.SetActive(false);
    }
}

} // namespace liftora
