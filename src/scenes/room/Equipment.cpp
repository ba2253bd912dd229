/*
 * Models the gym equipment in a worn and a splendid version and lists both for the room. Each
 * model is put together from simple solids about its own origin, with its front towards -z.
 * Standing wraps the builder of a floor piece, adding a shadow and the place by the wall, while
 * the mirror, trophies and poster hang at their own height and call Against themselves.
 * WeightsPart and BoxingPart only gather builders, so the geometry is made later, when a piece's
 * build runs.
 */
#include "scenes/room/Furnishing.h"

// What stands along the back wall: weights to the right, boxing gear to the left.
namespace liftora::room {

using namespace shapes;

namespace {

// WeightRack and the shining Lockers index this with 0 to 3, so their loops and its length have to
// change together.
constexpr std::array<std::uint32_t, 4> Bright{Red, Yellow, Green, Blue};

/// A piece that stands `x` along the back wall and `out` before it, on its shadow.
Piece Standing(std::string name, float x, float out, Vec2 footprint, std::function<Shape()> build)
{
    // The lambda keeps copies of the builder and the numbers, because it runs after this call has
    // returned. The shadow joins the shape before the move, so it stays underneath wherever the
    // piece goes.
    return {std::move(name), [=] {
                Shape shape = build();
                shape += decals::OnFloor(decals::Oval({0, -0.05f}, footprint / 2.0f, 0xcf9a6a, -4, 3));
                return Against(Wall::Back, shape.At({x, 0, -out}));
            }};
}

Shape Kettlebell(std::uint32_t color)
{
    Shape bell = Blob({0.2f, 0.18f, 0.2f}, 2.3f, 8).Paint(color).At({0, 0.18f, 0});
    return bell
        += Tube({{-0.11f, 0.3f, 0}, {-0.12f, 0.47f, 0}, {0.12f, 0.47f, 0}, {0.11f, 0.3f, 0}}, {0.03f}, 4).Paint(Slate);
}

Shape Dumbbell(std::uint32_t color)
{
    Shape dumbbell = Blob({0.07f, 0.13f, 0.13f}, 3, 6).Paint(color).At({0.15f, 0.12f, 0}).Mirrored();
    return dumbbell += Rod({-0.15f, 0.12f, 0}, {0.15f, 0.12f, 0}, 0.03f, 4).Paint(Steel);
}

Shape Crate(float size)
{
    const float half = size / 2;
    Shape face = decals::Rectangle({0, 0}, Vec2(size * 0.76f), DarkWood, 1);
    face += decals::Line({Vec2(-half * 0.74f), Vec2(half * 0.74f)}, size * 0.14f, Wood, 2);
    Shape crate = RoundBox(Vec3(size), 0.03f).Paint(Wood);
    // The face is drawn about the origin and then pushed out to the front of the box. The other
    // sides stay plain, so a crate must not be turned far from the room.
    crate += face.At({0, 0, -half});
    return crate.At({0, half, 0});
}

Shape Crates()
{
    // The heights follow from the sizes: the small crate sits at 0.85 on the crate of that size,
    // and the dumbbell at 0.8 on the other. Resizing a lower crate means moving what lies on it.
    Shape pile = Crate(0.85f).At({-0.45f, 0, 0});
    pile += Crate(0.8f).Turn(Vec3(0, -12, 0)).At({0.47f, 0, 0});
    pile += Crate(0.62f).Turn(Vec3(0, 14, 0)).At({-0.3f, 0.85f, 0});
    return pile += Dumbbell(Rust).Scale(1.3f).At({0.5f, 0.8f, -0.1f});
}

Shape Tyres()
{
    Shape tyres;
    for (int level = 0; level < 3; ++level)
        tyres += Ring(0.4f, 0.16f, 10, 5).Paint(Slate).At({level % 2 ? 0.08f : 0, 0.15f + 0.29f * float(level), 0});
    return tyres;
}

Shape Bucket()
{
    // The profile turns in at the rim and down to 0.33, which gives the bucket an inner wall. The
    // water at 0.34 is slightly wider than the 0.2 opening there, so no gap shows round it.
    Shape bucket = Lathe({{0, 0}, {0.17f, 0}, {0.24f, 0.4f}, {0.21f, 0.4f}, {0.2f, 0.33f}}, 10).Paint(0x9fb0c4);
    bucket += Disc(0.21f, 10).Paint(0x6fc7f0).At({0, 0.34f, 0});
    return bucket += Rod({0, 0.1f, 0}, {0.3f, 1.45f, 0.25f}, 0.025f, 4).Paint(Wood);
}

Shape WeightRack()
{
    Shape rack = RoundBox({0.1f, 1.35f, 0.5f}).At({1.1f, 0.67f, 0}).Mirrored();
    for (const float y : {0.3f, 0.95f})
        rack += RoundBox({2.2f, 0.08f, 0.5f}).At({0, y, 0});
    // Paints the whole frame at once, and has to come before the weights are added or they would
    // lose their own colours.
    rack.Paint(Slate);
    for (int index = 0; index < 4; ++index) {
        const float x = 0.52f * (float(index) - 1.5f);
        rack += Dumbbell(Bright[index]).At({x, 0.99f, -0.05f});
        // Runs through the colours backwards, so a kettlebell never matches the dumbbell above it:
        // index 0 puts blue under red. The 0.34 is the shelf's centre at 0.3 plus half its
        // thickness.
        rack += Kettlebell(Bright[3 - index]).At({x, 0.34f, -0.05f});
    }
    return rack;
}

Shape Mirror()
{
    Shape mirror = RoundBox({2.3f, 2.2f, 0.1f}, 0.04f).Paint(Violet);
    Shape glass = decals::Gradient({0, 0}, {2.06f, 1.96f}, Color::Hex(0xb4e2fa), Color::Hex(0xe6f8ff), 1);
    glass += decals::Line({{-0.75f, -0.1f}, {0, 0.8f}}, 0.2f, 0xffffff, 2);
    glass += decals::Line({{-0.45f, -0.3f}, {0.35f, 0.66f}}, 0.07f, 0xffffff, 2);
    mirror += glass.At({0, 0, -0.05f});
    return Against(Wall::Back, mirror.At({4.75f, 2.7f, -0.1f}));
}

Shape FitnessBalls()
{
    Shape balls = Ball(0.45f, 12).Paint(0xff8ac2).At({-0.3f, 0.45f, 0});
    return balls += Ball(0.3f, 10).Paint(Blue).At({0.42f, 0.3f, -0.2f});
}

Shape WaterCooler()
{
    Shape cooler = RoundBox({0.55f, 1.1f, 0.5f}, 0.06f).Paint(White).At({0, 0.55f, 0});
    cooler += Blob({0.24f, 0.32f, 0.24f}, 3.5f, 8).Paint(0x7fd4ff).At({0, 1.4f, 0});
    return cooler += decals::Rectangle({0, 0.78f}, {0.3f, 0.28f}, Slate, 1).At({0, 0, -0.25f});
}

/// It hangs from a bracket on the wall, `out` behind it.
Shape HeavyBag(std::uint32_t color, std::uint32_t trim, float out)
{
    // The bag hangs on the axis x = z = 0, and its bracket ends at z = `out`. That meets the wall
    // only if Standing gets the same distance, which is 0.8 for both bags.
    Shape bag
        = Lathe({{0, 0.65f}, {0.26f, 0.68f}, {0.36f, 0.85f}, {0.36f, 2}, {0.28f, 2.16f}, {0, 2.2f}}, 10).Paint(color);
    // The bands have a radius of 0.365 against the bag's 0.36, just enough to cover it, and both
    // lie on its straight stretch between 0.85 and 2.
    for (const float y : {1.0f, 1.75f})
        bag += Lathe({{0.365f, y}, {0.365f, y + 0.13f}}, 10).Paint(trim).Outline(0);
    bag += Rod({0.22f, 2.15f, 0}, {0, 2.6f, 0}, 0.018f, 4).Paint(Steel).Mirrored();
    return bag += Tube({{0, 2.6f, 0}, {0, 3.2f, 0}, {0, 3.3f, 0.1f}, {0, 3.3f, out}}, {0.035f}, 4).Paint(Slate);
}

Shape PatchedSack()
{
    Shape sack = HeavyBag(0xc9a36e, 0x9aa0b4, 0.8f);
    return sack += RoundBox({0.26f, 0.28f, 0.06f}).Paint(Rust).Turn(Vec3(0, 0, 14)).At({0.04f, 1.42f, -0.34f});
}

Shape Bench(std::uint32_t seat, std::uint32_t legs)
{
    Shape bench = RoundBox({0.12f, 0.42f, 0.4f}).Paint(legs).At({0.7f, 0.21f, 0}).Mirrored();
    return bench += RoundBox({1.8f, 0.13f, 0.5f}, 0.04f).Paint(seat).At({0, 0.48f, 0});
}

Shape SpareBench()
{
    Shape bench = Bench(Wood, DarkWood);
    Shape radio = RoundBox({0.6f, 0.36f, 0.2f}, 0.05f).Paint(Red);
    radio += decals::Oval({0.15f, -0.02f}, Vec2(0.1f), Slate, 1, 2, 10).Mirrored().At({0, 0, -0.1f});
    radio += Rod({0.2f, 0.15f, 0}, {0.42f, 0.6f, 0}, 0.012f, 4).Paint(Steel);
    // The bench's seat ends at 0.545 and the radio is 0.36 tall, so a centre at 0.73 rests it on
    // the wood.
    return bench += radio.At({0.25f, 0.73f, 0});
}

Shape Lockers(bool shining)
{
    Shape lockers;
    for (int index = 0; index < (shining ? 4 : 2); ++index) {
        Shape door;
        for (const float y : {1.62f, 1.74f, 1.86f})
            door += decals::Rectangle({0, y}, {0.3f, 0.04f}, Slate, 1);
        door += decals::Rectangle({0.17f, 1.1f}, {0.06f, 0.22f}, White, 1);
        Shape locker = RoundBox({0.58f, 2.1f, 0.5f}, 0.03f).Paint(shining ? Bright[index] : 0x8d9bb0).At({0, 1.05f, 0});
        locker += door.At({0, 0, -0.25f});
        // Each locker is tilted about its own foot before it is moved into the row; of the shabby
        // pair only the second leans, by 4 degrees. Subtracting 1.5 or 0.5 centres the row: four
        // stand at -0.93, -0.31, 0.31 and 0.93, two at -0.31 and 0.31.
        lockers += locker.Turn(Vec3(0, 0, shining ? 0 : -4 * index))
                       .At({0.62f * (float(index) - (shining ? 1.5f : 0.5f)), 0, 0});
    }
    return lockers;
}

Shape Trophy()
{
    Shape cup = Lathe({{0, 0.1f}, {0.04f, 0.12f}, {0.04f, 0.24f}, {0.16f, 0.34f}, {0.19f, 0.56f}, {0, 0.54f}}, 8);
    cup += Tube({{0.17f, 0.5f, 0}, {0.3f, 0.47f, 0}, {0.14f, 0.32f, 0}}, {0.022f}, 4).Mirrored();
    return cup.Paint(Yellow) += RoundBox({0.26f, 0.12f, 0.22f}).Paint(Slate).At({0, 0.06f, 0});
}

Shape TrophyShelf()
{
    Shape shelf = RoundBox({1.9f, 0.09f, 0.4f}).Paint(White);
    // A trophy's foot is at y = 0, so scaling the middle one before the move makes it taller
    // without lifting it off the shelf.
    for (const int place : {-1, 0, 1})
        shelf += Trophy().Scale(place == 0 ? 1.4f : 1).At({0.64f * float(place), 0.04f, 0});
    return Against(Wall::Back, shelf.At({-5.4f, 2.7f, -0.25f}));
}

Shape TornPoster()
{
    constexpr int Layer = HangingLayer;
    Shape poster = decals::Polygon(
        {{-0.45f, 0.6f}, {-0.45f, -0.6f}, {0.15f, -0.6f}, {0.45f, -0.25f}, {0.45f, 0.6f}}, 0xf6e7c1, Layer);
    poster += decals::Star({0, 0.15f}, 0.33f, 0xe0705f, Layer + 1);
    poster += decals::Rectangle({-0.08f, -0.34f}, {0.5f, 0.08f}, Slate, Layer + 1);
    return Against(Wall::Back, poster.Turn(Vec3(0, 0, 7)).At({-5.6f, 2.9f, 0}));
}

} // namespace

Part WeightsPart()
{
    // The first list is the shabby state and the second the shining one. The viewpoint is in room
    // coordinates, not relative to the camera's rest.
    return {"Weights", {3.9f, 2.5f, 0.2f},
        {Standing("crates", 2.7f, 0.7f, {2.1f, 1.2f}, Crates), Standing("tyres", 4.5f, 0.9f, {1.4f, 1.3f}, Tyres),
            Standing("bucket", 5.7f, 0.5f, {0.7f, 0.6f}, Bucket)},
        {Standing("rack", 2.6f, 0.55f, {2.6f, 0.9f}, WeightRack),
            Standing("balls", 4.8f, 0.7f, {1.6f, 1}, FitnessBalls),
            Standing("cooler", 6.5f, 0.4f, {0.9f, 0.8f}, WaterCooler), {"mirror", Mirror}}};
}

Part BoxingPart()
{
    const auto redBag = [] { return HeavyBag(Red, White, 0.8f); };
    // A name such as "bench" may occur in both lists because the group's name goes in front of it.
    // Within one list the names have to differ.
    return {"Boxing", {-3.9f, 2.5f, 0.2f},
        {Standing("sack", -3.3f, 0.8f, {0.8f, 0.7f}, PatchedSack),
            Standing("bench", -1.7f, 0.5f, {2, 0.8f}, SpareBench),
            Standing("lockers", -5.2f, 0.35f, {1.6f, 0.9f}, [] { return Lockers(false); }), {"poster", TornPoster}},
        {Standing("bag", -3.3f, 0.8f, {0.8f, 0.7f}, redBag),
            Standing("bench", -1.7f, 0.5f, {2, 0.8f}, [] { return Bench(Red, Steel); }),
            Standing("lockers", -5.4f, 0.35f, {2.8f, 0.9f}, [] { return Lockers(true); }), {"trophies", TrophyShelf}}};
}

} // namespace liftora::room
