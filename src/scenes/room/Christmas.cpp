/*
 * Builds the Christmas look of the room out of flat decals and simple solids. ChristmasDress
 * returns builder functions by name, so no shape is made until a piece's build is called. PineTree
 * and TreeLights stand apart from that list, and they share the taper and spacing of the tiers, so
 * a change to either in one has to be made in the other.
 */
#include "scenes/room/Furnishing.h"

namespace liftora::room {

using namespace shapes;

namespace {

constexpr std::uint32_t Fir = 0x2fa85c, Snow = 0xf6fbff, SnowShade = 0xdcebfb;
constexpr float TreeTop = 3.1f, TreeRadius = 1.1f;

Shape SnowFloor()
{
    RandomStream random(12);
    Shape floor = decals::Rectangle({0, 0}, {2 * HalfWidth, BackZ - FrontZ}, Snow, -12);
    for (int drift = 0; drift < 36; ++drift) {
        const Vec2 at(random.Range(-HalfWidth, HalfWidth), random.Range(-3.0f, BackZ));
        floor += decals::Oval(at, Vec2(1, 0.5f) * random.Range(0.4f, 1.1f), SnowShade, -10, 2, 14);
    }
    return decals::OnFloor(floor);
}

Shape DressedWall(float length)
{
    // Takes layers 12 to 15, which stay under HangingLayer at 18, so what hangs on the wall lies
    // over this paint.
    constexpr int Layer = ChristmasPaintLayer;
    Shape wall = decals::Rectangle({0, DadoHeight / 2}, {length, DadoHeight + 0.14f}, 0xe0414b, Layer);
    // A stripe leans 0.8 to the right, so the loop stops before one would pass the wall's end. At
    // length 21.2 the stripes start from -10.6 to 9.4, which makes 26, and the last ends at 10.2.
    for (float x = -length / 2; x < length / 2 - 0.8f; x += 0.8f) {
        wall += decals::Polygon(
            {{x, 0}, {x + 0.3f, 0}, {x + 0.8f, DadoHeight}, {x + 0.5f, DadoHeight}}, White, Layer + 1);
        wall += decals::Oval({x + 0.4f, DadoHeight + 0.05f}, {0.5f, 0.14f}, Fir, Layer + 2, 2, 10);
        wall += decals::Oval({x, DadoHeight + 0.03f}, Vec2(0.08f), Yellow, Layer + 3, 2, 8);
    }
    return wall;
}

Shape Wreath()
{
    Shape wreath = Ring(0.3f, 0.11f, 10, 5).Paint(Fir).Turn(Vec3(90, 0, 0));
    wreath += Blob({0.14f, 0.09f, 0.06f}, 2, 6).Paint(Red).At({0.12f, -0.3f, -0.12f}).Mirrored();
    return Against(Wall::Back, wreath.At({0, 3.5f, -0.35f}));
}

Shape Snowman()
{
    Shape man = Ball(0.52f).Paint(Snow).At({0, 0.45f, 0});
    man += Ball(0.36f).Paint(Snow).At({0, 1.15f, 0});
    man += Ring(0.27f, 0.08f, 10, 4).Paint(Red).At({0, 0.92f, 0});
    man += Cone(0.06f, 0.3f, 6).Paint(0xff9433).Turn(Vec3(-90, 0, 0)).At({0, 1.15f, -0.46f});
    man += Ball(0.04f, 6).Paint(Ink).Outline(0).At({0.12f, 1.27f, -0.31f}).Mirrored();
    man += Lathe({{0, 0}, {0.34f, 0}, {0.34f, 0.04f}, {0.2f, 0.06f}, {0.22f, 0.36f}, {0, 0.37f}}, 8)
               .Paint(Slate)
               .At({0, 1.43f, 0});
    man += Rod({0.4f, 0.7f, 0}, {0.85f, 1.05f, 0}, 0.025f, 4).Paint(DarkWood).Mirrored();
    return man.At({-2.4f, 0, 6.6f});
}

Shape Present(float size, std::uint32_t paper, std::uint32_t ribbon)
{
    // The box is built round its centre and lifted by half its size at the end, which puts its
    // base on y = 0. The band is 2% larger than the box so that their faces don't coincide.
    Shape present = RoundBox(Vec3(size)).Paint(paper);
    present += Block({size * 0.2f, size * 1.02f, size * 1.02f}).Paint(ribbon);
    present += Blob(Vec3(0.2f, 0.12f, 0.1f) * size, 2, 6).Paint(ribbon).At({size * 0.18f, size * 0.6f, 0}).Mirrored();
    return present.At({0, size / 2, 0});
}

} // namespace

Furniture ChristmasDress()
{
    return {{"floor", SnowFloor}, {"walls", [] { return OnEveryWall(DressedWall); }}, {"wreath", Wreath},
        {"snowman", Snowman}};
}

Shape PineTree()
{
    Shape tree = Rod({0, 0, 0}, {0, 0.6f, 0}, 0.16f).Paint(DarkWood);
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = TreeRadius * (1 - 0.21f * float(tier));
        tree += Cone(radius, 1.05f, 10).Paint(tier % 2 ? 0x3dbb66 : Fir).At({0, 0.95f + 0.55f * float(tier), 0});
    }
    tree += Star(0.28f, 0.1f).Paint(Yellow).At({0, TreeTop + 0.12f, 0});
    tree += Present(0.48f, Red, Yellow).Turn(Vec3(0, 20, 0)).At({-0.75f, 0, -0.9f});
    return tree += Present(0.36f, Blue, White).Turn(Vec3(0, -15, 0)).At({0.1f, 0, -1.15f});
}

Shape TreeLights(int set)
{
    constexpr int Count = 16;
    constexpr std::array<std::uint32_t, 4> Colors{0xffe36e, 0xff6b6b, 0x8fe3ff, 0xffb3ec};
    Shape lights;
    for (int index = set; index < Count; index += 2) {
        // Four to each tier, along the side that faces the room.
        const int tier = index / 4;
        // Adding the tier makes the two sets swap places from tier to tier: set 0 takes slots 0
        // and 2 on tier 0, then 1 and 3 on tier 1. Slots 0 to 3 give -0.975, -0.225, 0.525 and
        // 1.275 radians, where 0 faces -z.
        const float angle = 0.75f * (float((index + tier) % 4) - 1.3f);
        const float radius = TreeRadius * (1 - 0.21f * float(tier)) * 0.86f;
        const Vec3 at(-std::sin(angle) * radius, 0.64f + 0.55f * float(tier), -std::cos(angle) * radius);
        lights += Ball(0.1f, 6).Paint(Colors[(index / 2 + tier) % 4]).At(at);
    }
    return lights;
}

} // namespace liftora::room
