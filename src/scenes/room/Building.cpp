/*
 * Builds the room's fabric in two states, worn and shining, from decals and primitives. Pieces for
 * a wall are made in that wall's own space, with x along it, y as height and -z into the room;
 * Against then puts them in place, and OnEveryWall does so for all three walls. Floor pieces are
 * drawn flat and laid down by OnFloor. Parts gathers the pairs of states as functions that return
 * shapes, so listing them builds no geometry. Layer numbers decide what covers what, so they have
 * to be kept in step between functions.
 */
#include "scenes/room/Furnishing.h"

// The fabric of the room: its floor, walls and windows.
namespace liftora::room {

using namespace decals;

namespace {

// The panes, frame, boards and skyline are all measured from this size. With its middle at 2.75, a
// window spans heights 1.725 to 3.775.
const Vec2 WindowSize(2.3f, 2.05f);
constexpr float WindowY = 2.75f;
// Shared by the mat and the platform, so that one takes up the other's place.
constexpr float PlatformRadius = 1.3f;

Shape Band(float length, float from, float to, std::uint32_t rgb, int layer)
{
    return Rectangle({0, (from + to) / 2}, {length, to - from}, rgb, layer);
}

Shape Plaster(float length, std::uint32_t lower, std::uint32_t upper, int layer)
{
    constexpr float FadeHeight = 5.5f;
    Shape wall = Gradient({0, FadeHeight / 2}, {length, FadeHeight}, Color::Hex(lower), Color::Hex(upper), layer);
    // Continues in the gradient's upper colour, so that no seam shows at 5.5.
    return wall += Band(length, FadeHeight, WallHeight, upper, layer);
}

/// Where the plaster has come off.
Shape BareBricks(Vec2 at)
{
    Shape bricks;
    // For each course, the x of its first brick and the number of bricks. Starts of -0.2 and -0.42
    // shift neighbouring courses by 0.22, half the brick spacing of 0.44.
    const std::vector<std::pair<float, int>> courses{{-0.2f, 2}, {-0.42f, 3}, {-0.64f, 3}, {-0.42f, 2}};
    for (int row = 0; row < int(courses.size()); ++row) {
        for (int index = 0; index < courses[row].second; ++index) {
            const Vec2 center = at + Vec2(courses[row].first + 0.44f * float(index), 0.2f * float(row));
            // The pale backing is larger than the spacing of 0.44 by 0.2, so the pieces merge into
            // one patch. The smaller brick on the next layer leaves it showing as mortar.
            bricks += Rectangle(center, {0.5f, 0.26f}, 0xe9dcc0, 3);
            bricks += Rectangle(center, {0.39f, 0.15f}, (row + index) % 2 ? 0xd9795c : 0xc96a52, 4);
        }
    }
    return bricks;
}

Shape ShabbyWall(float length)
{
    // Holds only the damage and pipes, without plaster, on layers 3 and 4 so that it lies over the
    // plaster of BareWalls. The damage keeps its places whatever the length; only the level pipe
    // follows it.
    Shape wall;
    for (const Vec2 at : {Vec2(-3.6f, 3.3f), Vec2(3.6f, 2.7f), Vec2(0.2f, 4.2f), Vec2(-7.4f, 1.9f), Vec2(7.2f, 4.3f)})
        wall += BareBricks(at);
    for (const Vec2 at : {Vec2(-0.1f, 2.5f), Vec2(3.1f, 5), Vec2(-4.6f, 2.6f)})
        wall += Line(
            {at, at + Vec2(0.14f, -0.25f), at + Vec2(-0.04f, -0.42f), at + Vec2(0.16f, -0.8f)}, 0.03f, 0x4c8a8e, 3);
    wall += shapes::Rod({-length / 2, 5.4f, -0.12f}, {length / 2, 5.4f, -0.12f}, 0.09f).Paint(Rust);
    return wall += shapes::Rod({4.5f, 5.4f, -0.12f}, {4.5f, 0, -0.12f}, 0.07f).Paint(Rust);
}

Shape ShiningWall(float length)
{
    constexpr int Layer = FreshPaintLayer;
    // Brings its own plaster, and every later layer counts from it, so the whole coat moves
    // together if FreshPaintLayer changes.
    Shape wall = Plaster(length, 0xaeeaff, 0x62c4fb, Layer);
    // A stripe leans 2.9 to the right of its start, so stopping 3 before the end keeps it on the
    // wall. Its upper end runs behind the bands that start at 6.45.
    for (float x = -length / 2 + 0.4f; x < length / 2 - 3; x += 2.4f)
        wall += Polygon({{x, DadoHeight}, {x + 0.9f, DadoHeight}, {x + 2.9f, 7}, {x + 2, 7}}, 0xa2e2ff, Layer + 1);
    wall += Band(length, 0, DadoHeight, 0x3f8fe8, Layer + 2);
    wall += Band(length, 0, 0.16f, 0x2465b8, Layer + 3);
    wall += Band(length, DadoHeight - 0.3f, DadoHeight - 0.2f, Yellow, Layer + 3);
    wall += Band(length, DadoHeight - 0.08f, DadoHeight + 0.06f, White, Layer + 3);
    wall += Band(length, 6.6f, WallHeight, DeepViolet, Layer + 3);
    wall += Band(length, 6.45f, 6.6f, White, Layer + 3);
    // Four strings of 4 each meet end to end from -8 to 8.
    for (const float x : {-8.0f, -4.0f, 0.0f, 4.0f})
        wall += Bunting({x, 4.85f}, {x + 4, 4.85f}, {Red, Yellow, White, Green, Violet}, HangingLayer);
    return wall;
}

Shape Lamps(std::uint32_t shade, const std::vector<Vec3>& places)
{
    Shape lamps;
    for (const Vec3 at : places) {
        // `at` is the middle of the shade's opening: the bulb is centred there and shows half
        // below the rim, while the cord runs up from it to WallHeight.
        lamps += shapes::Lathe({{0, 0.02f}, {0.42f, 0}, {0.33f, 0.22f}, {0.1f, 0.36f}, {0, 0.44f}}, 10)
                     .Paint(shade)
                     .At(at);
        lamps += shapes::Ball(0.14f, 8).Paint(0xfff3b8).At(at);
        lamps += shapes::Rod(at, {at.x, WallHeight, at.z}, 0.02f, 4).Paint(Ink).Outline(0);
    }
    return lamps;
}

/// The town outside, in the window's own space; `seed` picks its houses.
Shape Skyline(int seed, bool sunny)
{
    constexpr int Layer = HangingLayer;
    const Vec2 half = WindowSize / 2.0f;
    Shape view = Gradient(
        {0, 0}, WindowSize, Color::Hex(sunny ? 0xf2fcff : 0xffe3b3), Color::Hex(sunny ? 0x8fd8ff : 0xb9d6e6), Layer);
    // No draw depends on `sunny`, so a window keeps its cloud and houses when the room changes
    // state.
    RandomStream random(seed);
    // Window passes its index plus one, so the sun appears at the windows with an even index.
    if (sunny && seed % 2)
        view += Oval({0.6f, 0.62f}, Vec2(0.24f), 0xffe36e, Layer + 1);
    const Vec2 cloud(random.Range(-0.6f, -0.2f), random.Range(0.45f, 0.65f));
    view += Oval(cloud, {0.42f, 0.11f}, White, Layer + 1, 2.6f, 12);
    view += Oval(cloud + Vec2(0.05f, 0.1f), {0.2f, 0.15f}, White, Layer + 1, 2, 10);

    constexpr int Houses = 5;
    const float width = WindowSize.x / Houses;
    for (int house = 0; house < Houses; ++house) {
        // Five houses of 0.46 fill the width exactly. Heights count from the window's lower edge,
        // hence the `- half.y` where they are drawn.
        const float x = -half.x + width * (float(house) + 0.5f), height = random.Range(0.5f, 1.3f);
        const std::uint32_t color = sunny ? (house % 2 ? 0x8fb4f2 : 0xa9cbf7) : (house % 2 ? 0xa99fb8 : 0xbfb2c0);
        view += Rectangle({x, height / 2 - half.y}, {width, height}, color, Layer + 2);
        // Rows of lights go down from the roof until too close to the ground: a height of 1 gives
        // rows at 0.84, 0.6 and 0.36.
        for (float y = height - 0.16f; y > 0.15f; y -= 0.24f)
            view += Rectangle({x, y - half.y}, {0.24f, 0.08f}, sunny ? 0xe9f6ff : 0xe6d6c4, Layer + 3);
    }
    return view;
}

Shape Window(int index, bool shining)
{
    const Vec2 half = WindowSize / 2.0f;
    // Mirrored while the frame holds nothing but this post, which gives both sides at once.
    Shape frame = shapes::RoundBox({0.13f, WindowSize.y + 0.1f, 0.14f}).At({half.x, 0, -0.1f}).Mirrored();
    frame += shapes::RoundBox({WindowSize.x + 0.2f, 0.14f, 0.18f}).At({0, half.y, -0.11f});
    frame += shapes::RoundBox({WindowSize.x + 0.36f, 0.14f, 0.3f}).At({0, -half.y, -0.16f});
    frame += shapes::Rod({0, -half.y, -0.1f}, {0, half.y, -0.1f}, 0.04f, 4).Outline(0.6f);
    frame += shapes::Rod({-half.x, 0.25f, -0.1f}, {half.x, 0.25f, -0.1f}, 0.04f, 4).Outline(0.6f);
    Shape window = Skyline(index + 1, shining);
    // The frame is painted before it joins the view, as painting afterwards would cover the
    // skyline too.
    window += frame.Paint(shining ? White : DarkWood);

    if (!shining && index % 2 == 0) {
        // Each pair is a height and a tilt in degrees.
        for (const Vec2 board : {Vec2(-0.45f, 9), Vec2(0.05f, -7)}) {
            Shape plank = shapes::RoundBox({WindowSize.x + 0.4f, 0.3f, 0.06f}).Paint(Wood);
            plank += Oval({half.x, 0}, Vec2(0.035f), Ink, HangingLayer, 2, 6).Mirrored();
            // Tilted about its own middle before it is moved. The depth depends on the height,
            // -0.2175 for the lower board and -0.2425 for the upper, so that they do not share a
            // plane.
            window += plank.Turn(Vec3(0, 0, board.y)).At({0, board.x, -0.24f - 0.05f * board.x});
        }
    } else if (!shining) {
        const Vec2 hit(0.62f, -0.3f);
        for (const Vec2 crack : {Vec2(0.4f, 0.3f), Vec2(-0.45f, 0.2f), Vec2(-0.3f, -0.5f), Vec2(0.35f, -0.35f)})
            window += Line({hit, hit + crack}, 0.025f, White, HangingLayer + 5);
    }
    return window;
}

Furniture Windows(bool shining)
{
    const auto row = [shining](Wall wall, int firstIndex, std::vector<float> places) {
        // Copies its captures, because the function is called after `row` has returned and its
        // arguments are gone.
        return [=] {
            Shape windows;
            for (int index = 0; index < int(places.size()); ++index)
                windows += Window(firstIndex + index, shining).At({places[index], WindowY, 0});
            return Against(wall, windows);
        };
    };
    // The side walls are turned opposite ways, so 5 on the left faces -5 on the right.
    return {{"middle", row(Wall::Back, 0, {-1.55f, 1.55f})}, {"farLeft", row(Wall::Back, 3, {-8.4f})},
        {"farRight", row(Wall::Back, 4, {8.4f})}, {"left", row(Wall::Left, 6, {5, 1})},
        {"right", row(Wall::Right, 9, {-5, -1})}};
}

Shape ShabbyMat()
{
    // The layers run from -5 to 0, above the floorboards, whose highest is -9. Stains lie lowest,
    // under the mat's edge.
    Shape mat = Oval({0, -0.04f}, Vec2(PlatformRadius + 0.04f), 0x3d5a5c, -4, 5, 28);
    mat += Oval({0, 0}, Vec2(PlatformRadius), 0x5f9c8a, -3, 5, 28);
    mat += Oval({0, 0}, Vec2(PlatformRadius - 0.16f), 0x72b39b, -2, 5, 28);
    for (const Vec2 patch : {Vec2(-0.7f, -0.3f), Vec2(0.72f, 0.55f)}) {
        mat += Rectangle(patch, {0.5f, 0.42f}, patch.x < 0 ? 0xe2b668 : 0xd98a7a, -1);
        for (const float along : {-0.15f, 0.0f, 0.15f})
            mat += Rectangle(patch + Vec2(along, -0.21f), {0.03f, 0.14f}, Slate, 0);
    }
    for (const Vec2 stain : {Vec2(-2.4f, 5.2f), Vec2(2.1f, 1.2f), Vec2(4.6f, 5), Vec2(-4.4f, 0.4f)}) {
        mat += Oval(stain, {0.55f, 0.4f}, 0xd4a06a, -5);
        mat += Oval(stain + Vec2(0.5f, -0.3f), {0.28f, 0.22f}, 0xd4a06a, -5, 2, 10);
    }
    return OnFloor(mat);
}

Shape ShiningPlatform()
{
    // Each smaller disc lies one layer higher, so that only a ring of the one below shows: radii
    // 1.56 and 1.5 leave a white rim of 0.06.
    Shape floor = Oval({0, 0}, Vec2(PlatformRadius + 0.26f), White, -7, 2, 40);
    floor += Oval({0, 0}, Vec2(PlatformRadius + 0.2f), Yellow, -6, 2, 40);
    floor += Oval({0, -0.07f}, Vec2(PlatformRadius + 0.05f), Ink, -5, 2, 40);
    floor += Oval({0, -0.06f}, Vec2(PlatformRadius + 0.02f), DeepViolet, -4, 2, 40);
    floor += Oval({0, 0.03f}, Vec2(PlatformRadius), Violet, -3, 2, 40);
    floor += Oval({0, 0.03f}, Vec2(PlatformRadius - 0.2f), 0x9887f7, -2, 2, 40);
    floor += Star({0, 0.03f}, PlatformRadius - 0.3f, 0xafa2fb, -1);
    // A running lane along the back of the room.
    floor += Rectangle({0, 5.9f}, {2 * HalfWidth, 1.5f}, 0xf2705f, -7);
    for (const float z : {5.2f, 5.9f, 6.6f})
        floor += Rectangle({0, z}, {2 * HalfWidth, 0.09f}, White, -6);
    return OnFloor(floor);
}

Shape PottedPalm()
{
    Shape plant = shapes::Lathe({{0, 0}, {0.2f, 0}, {0.3f, 0.48f}, {0, 0.48f}}, 8).Paint(0xe8845c);
    for (int leaf = 0; leaf < 5; ++leaf) {
        // Raised so that the leaf's foot is near the origin, which the next turn pivots about. The
        // five leaves then fan out from -48 to 48 degrees, with their feet sunk below the pot's
        // rim at 0.48.
        Shape blade = shapes::Blob({0.15f, 0.5f, 0.06f}, 2, 6).Paint(leaf % 2 ? 0x3dbb66 : 0x5bd67a).At({0, 0.45f, 0});
        plant += blade.Turn(Vec3(leaf % 2 ? -14 : 6, 0, 24 * (leaf - 2))).At({0, 0.42f, 0});
    }
    return plant;
}

} // namespace

Shape Against(Wall wall, Shape shape)
{
    if (wall == Wall::Back)
        return shape.At({0, 0, BackZ});
    const float side = wall == Wall::Left ? -1 : 1;
    // The turn makes -z face into the room, and must come before the move because it works about
    // the origin.
    return shape.Turn(Vec3(0, 90 * side, 0)).At({HalfWidth * side, 0, 0});
}

Shape OnEveryWall(const std::function<Shape(float length)>& build)
{
    constexpr Color SideShade{0.9f, 0.9f, 0.95f};
    Shape walls = Against(Wall::Back, build(2 * HalfWidth));
    // Decals all have the same upward normal, so light cannot tell the walls apart; the side walls
    // are tinted here instead. One side is built and used twice.
    const Shape side = build(BackZ - FrontZ).Edit([&](Vertex& vertex) { vertex.color = vertex.color * SideShade; });
    walls += Against(Wall::Left, side);
    return walls += Against(Wall::Right, side);
}

Shape BareWalls()
{
    return OnEveryWall([](float length) {
        Shape wall = Plaster(length, 0xa9e0d2, 0x6fb9b8, 0);
        // Starts below 0 so that no gap opens at the floor, whose lowest layer is at -0.024.
        wall += Band(length, -0.1f, DadoHeight, 0x4f93a0, 1);
        for (float x = -length / 2; x < length / 2; x += 0.5f)
            wall += Rectangle({x, DadoHeight / 2}, {0.025f, DadoHeight}, 0x42818f, 2);
        wall += Band(length, -0.1f, 0.16f, 0x35687a, 3);
        return wall += Band(length, DadoHeight - 0.06f, DadoHeight + 0.05f, 0xf1e6c8, 3);
    });
}

Shape Floorboards()
{
    constexpr float Width = 0.53f, Length = 4, Seam = 0.02f;
    constexpr std::array<std::uint32_t, 4> Tones{0xf7c98b, 0xf2bf7f, 0xfad199, 0xf4c485};
    // A fixed seed lays the same boards on every build.
    RandomStream random(3);
    // This darker base shows through the gaps as seams: 0.02 between rows and 0.04 between the
    // ends of boards.
    Shape floor = Rectangle({0, 0}, {2 * HalfWidth, BackZ - FrontZ}, 0xdba268, -12);
    for (float x = Width / 2 - HalfWidth; x < HalfWidth; x += Width) {
        // `z` is a board's middle. The random start staggers the joints from row to row, and going
        // on to half a board past BackZ makes each row reach the back wall.
        for (float z = FrontZ + random.Range(0.0f, Length / 2 + 1); z < BackZ + Length / 2; z += Length)
            floor += Rectangle({x, z}, {Width - Seam, Length - 2 * Seam}, Tones[random.Range(0, 4)], -10);
    }
    floor += Rectangle({0, BackZ - 0.2f}, {2 * HalfWidth, 0.4f}, 0xdba268, -9);
    return OnFloor(floor);
}

Furniture Greenery()
{
    // Scaled before it is moved, so that the size does not change the place.
    const auto palmAt = [](Vec3 place, float size) { return [=] { return PottedPalm().Scale(size).At(place); }; };
    return {{"palm", palmAt({0.95f, 0, 7.5f}, 0.9f)}, {"leftPalm", palmAt({-9.8f, 0, 7.2f}, 1.6f)},
        {"rightPalm", palmAt({9.8f, 0, 7.2f}, 1.6f)}};
}

Part FloorPart()
{
    // The first list is the worn state and the second the shining one, as in the parts below.
    return {"Floor", {0, 2.7f, -4.2f}, {{"mat", ShabbyMat}}, {{"platform", ShiningPlatform}}};
}

Part WindowsPart()
{
    return {"Windows", {0, 3.6f, -1.2f}, Windows(false), Windows(true)};
}

Part WallsPart()
{
    const auto oneLamp = [] { return Lamps(0x5f8f7a, {{-2.2f, 3.9f, 4.6f}}); };
    const auto lamps = [] {
        return Lamps(Red, {{-2.5f, 4.1f, 4.8f}, {2.5f, 4.1f, 4.8f}, {-7, 4.1f, 4.8f}, {7, 4.1f, 4.8f}});
    };
    // The two wall coats are wrapped in functions, so OnEveryWall runs only when the furniture is
    // built.
    return {"Walls", {0, 3.4f, -7}, {{"wear", [] { return OnEveryWall(ShabbyWall); }}, {"lamp", oneLamp}},
        {{"paint", [] { return OnEveryWall(ShiningWall); }}, {"lamps", lamps}}};
}

std::vector<Part> Parts()
{
    // Each call makes a new list of names, positions and build functions.
    return {FloorPart(), WeightsPart(), BoxingPart(), WindowsPart(), WallsPart()};
}

} // namespace liftora::room
