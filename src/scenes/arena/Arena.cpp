/*
 * Builds the ring and the hall around it from shapes made in code, in one of three styles.
 * Arena::Build picks the Style and adds models whose builder functions turn it into a Shape. The
 * floor is made whole, while the stand, lights, beams and ropes are modelled for the +z side and
 * repeated under four turned objects. Seats hands one transform per spectator to the Crowd, whose
 * leaders are returned to the caller. Stand and Seats both rely on RowY and the row constants, so
 * the steps and the people move together when those change.
 */
#include "scenes/arena/Arena.h"

#include "engine/world/Camera.h"
#include "scenes/arena/Crowd.h"
#include "scenes/effects/Effects.h"
#include "scenes/models/Decals.h"

#include <glm/gtc/matrix_transform.hpp>

namespace liftora {

using namespace decals;

namespace {

constexpr std::uint32_t White = 0xfffaf0, Red = 0xf0484f, Blue = 0x3fa9f5, Gold = 0xffc533, Slate = 0x4a4468;

// The hall is four equal sides. Each is built as the one at +z, and then turned into place.
constexpr int Sides = 4;
// Both are half-widths measured from the centre, so the canvas reaches 0.35 beyond the ropes.
constexpr float RopeDistance = 2.35f, CanvasDistance = 2.7f;
constexpr float FloorY = -0.8f;
// The rows have to end before the wall. With five rows the last step is at 7.4 + 5 * 0.85 = 11.65,
// short of 12.2; a sixth would put it at 12.5, behind the wall.
constexpr float StandDistance = 7.4f, RowDepth = 0.85f, RowRise = 0.62f, SeatWidth = 1;
constexpr float WallDistance = 12.2f, WallTop = 16;

struct Style {
    int rows;
    std::uint32_t canvas, canvasTrim, emblem, apron;
    std::array<std::uint32_t, 3> ropes;
    std::uint32_t floor, stand, lowWall, highWall, banner, light;
    // Draws in the wall's own plane, around z = 0, with `base` as the height of the back row;
    // Stand then moves the result out to the wall.
    Shape (*decorate)(const Style&, float base);
};

/// A cellar club's bricks and pennants.
Shape ClubWall(const Style& style, float base)
{
    // The fixed seed gives the same bricks at each build.
    RandomStream random(5);
    Shape wall;
    for (int brick = 0; brick < 120; ++brick) {
        const int row = random.Range(0, 16);
        // Odd rows are shifted by half a unit, so that the joints of neighbouring rows do not line
        // up. A place may be drawn more than once.
        const Vec2 at(float(random.Range(-12, 12)) + 0.5f * float(row % 2), base + 0.45f * float(row));
        wall += Rectangle(at, {0.9f, 0.36f}, row < 6 ? 0x9a5044 : 0x6e3840, 1);
    }
    // Each string is laid out at 1/1.5 of its size and then enlarged. For x = -12 it runs from -8
    // to -4, which becomes -12 to -6, just where the next one starts.
    for (const float x : {-12.0f, -6.0f, 0.0f, 6.0f})
        wall += Bunting({x / 1.5f, 0}, {x / 1.5f + 4, 0}, {style.banner, White, Gold, Red}, 4)
                    .Scale(1.5f)
                    .At({0, base + 2.9f, 0});
    return wall;
}

/// A town hall's hanging banners.
Shape BannerWall(const Style& style, float base)
{
    Shape wall;
    for (int index = -4; index <= 4; ++index) {
        const auto flag = [](float half, float tip, std::uint32_t rgb, int layer) {
            return Polygon({{-half, 9}, {-half, tip + 0.5f}, {0, tip}, {half, tip + 0.5f}, {half, 9}}, rgb, layer);
        };
        // The gold flag is 0.1 wider on each side than the coloured one on the layer above it,
        // which leaves a gold border.
        Shape banner = flag(0.75f, 0, Gold, 2);
        banner += flag(0.65f, 0.12f, index % 2 ? style.banner : 0x3f7fd8, 3);
        banner += Star({0, 1.25f}, 0.45f, White, 4);
        wall += banner.At({2.6f * float(index), base + 1.2f, 0});
    }
    return wall;
}

/// A championship's sunburst and star.
Shape ChampionWall(const Style& style, float base)
{
    const Vec2 middle(0, base + 2.4f);
    Shape wall;
    // A step is 15 degrees and the loop takes every second one, so rays and gaps are equally wide.
    for (int ray = 0; ray < 24; ray += 2) {
        const auto rim = [&](int step) {
            return middle + 12.0f * Vec2(std::cos(Pi * float(step) / 12), std::sin(Pi * float(step) / 12));
        };
        wall += Polygon({middle, rim(ray), rim(ray + 1)}, 0x34348c, 1);
    }
    wall += Oval(middle, {4.2f, 0.6f}, style.banner, 2, 5, 20);
    wall += Oval(middle, {1.6f, 1.3f}, 0xd98a12, 3, 2.4f, 24);
    wall += Oval(middle, {1.42f, 1.12f}, Gold, 4, 2.4f, 24);
    wall += Star(middle, 0.95f, White, 5);
    for (const float x : {2.3f, 3.3f, 6.0f, 8.5f})
        wall += Star(middle + Vec2(x, 0), x < 4 ? 0.36f : 0.7f, Gold, 5).Mirrored();
    return wall;
}

// The index is the stage. The rows of seats grow from 3 to 5 with it.
const std::array<Style, Arena::Count> Styles{{
    {3, 0xf6ead0, 0xe6d3ac, 0xe8845c, 0x3f9a72, {0xd9a566, White, 0xd9a566}, 0x4a3345, 0x5c3c48, 0x8a463f, 0x3a2238,
        0x4fb886, 0xffd98a, ClubWall},
    {4, 0xf4fbff, 0xd6eafc, Gold, 0x3f8fe8, {Red, White, Red}, 0x332a5e, 0x41367a, 0x54449e, 0x241c48, 0xd94560,
        0xbfe6ff, BannerWall},
    {5, 0x6fc0f7, 0x56a9ee, Gold, 0xc9344a, {Gold, White, Gold}, 0x1c1c48, 0x2a2a66, 0x25256e, 0x14143a, 0xc9344a,
        0xfff3b8, ChampionWall},
}};

/// Hides a child while the main camera is beyond `distance` along this object's +z, where it would be in the way.
class HiddenFromOutside : public Component {
public:
    Ref<Object> hidden;
    float distance = 0;

private:
    void LateUpdate() override
    {
        // The test is made in this object's own turned space. A camera at z = 3 is past 2.35 for
        // the +z side and hides its ropes, while the other three sides see it at z = 0 or -3 and
        // keep theirs. Without a main camera the child stays as it was.
        if (const Camera* camera = Camera::Main())
            hidden->SetActive(Owner().ToLocal(camera->Owner().Position()).z < distance);
    }
};

// Smaller shapes are painted over larger ones on rising layers: the emblem's 1.5 under the
// canvas's 1.38 leaves a ring 0.12 wide.
Shape RingFloor(const Style& style)
{
    Shape canvas = Rectangle({0, 0}, Vec2(2 * CanvasDistance), style.apron, -8);
    canvas += Oval({0, 0}, Vec2(RopeDistance + 0.06f), style.canvasTrim, -7, 16, 32);
    canvas += Oval({0, 0}, Vec2(RopeDistance - 0.16f), style.canvas, -6, 8, 32);
    canvas += Oval({0, 0}, Vec2(1.5f), style.emblem, -5, 2, 48);
    canvas += Oval({0, 0}, Vec2(1.38f), style.canvas, -4, 2, 48);
    canvas += Star({0, 0}, 1.2f, style.canvasTrim, -3);
    Shape hall = OnFloor(canvas);
    hall += OnFloor(Rectangle({0, 0}, Vec2(2 * WallDistance), style.floor, 0)).At({0, FloorY, 0});

    const Color apron = Color::Hex(style.apron);
    Shape skirt = Gradient({0, FloorY / 2}, {2 * CanvasDistance, -FloorY}, apron * Color{0.55f, 0.5f, 0.65f},
        apron * Color{0.8f, 0.78f, 0.88f}, 0);
    for (int index = -3; index <= 3; ++index)
        skirt += Star({0.72f * float(index), FloorY / 2}, index == 0 ? 0.28f : 0.16f, index == 0 ? Gold : White, 2);
    // Decals face -z, so the skirt is placed at -z to look outwards, whereas the stands are at +z
    // to look at the ring.
    skirt.At({0, 0, -CanvasDistance});
    // Turn changes the skirt itself, so the quarter turns add up and the four passes cover the
    // four sides.
    for (int side = 0; side < Sides; ++side)
        hall += skirt.Turn(Vec3(0, 90, 0));
    return hall;
}

Shape Ropes(const Style& style)
{
    Shape ropes;
    for (int index = 0; index < 3; ++index) {
        // The ropes are at heights 0.48, 0.9 and 1.32. Their ends do not sag, so they meet those
        // of the neighbouring sides at the corners.
        const float y = 0.48f + 0.42f * float(index);
        const auto at = [y](float along, float sag) { return Vec3(along * RopeDistance, y - sag, RopeDistance); };
        ropes += shapes::Tube({at(-1, 0), at(-0.4f, 0.035f), at(0.4f, 0.035f), at(1, 0)}, {0.042f})
                     .Paint(style.ropes[index]);
    }
    return ropes
        += shapes::Rod({0.85f, 0.42f, RopeDistance}, {0.85f, 1.32f, RopeDistance}, 0.02f, 4).Paint(White).Mirrored();
}

/// It stands on the +z axis, for its corner's object to turn onto the diagonal.
Shape Post(std::uint32_t pad)
{
    // The corner of the square of ropes is at (2.35, 2.35), which is 2.35 * sqrt(2), or about
    // 3.32, along the diagonal.
    const float distance = RopeDistance * std::sqrt(2.0f);
    Shape post = shapes::Rod({0, 0, distance + 0.2f}, {0, 1.6f, distance + 0.2f}, 0.07f, 8).Paint(Slate);
    return post += shapes::Blob({0.19f, 0.66f, 0.15f}, 4, 12).Paint(pad).At({0, 0.9f, distance});
}

// The height of a row's seats, rising from -0.05 for row 0 to 0.57 for row 1. A row index equal to
// the number of rows gives the top of the stand.
float RowY(int row)
{
    return FloorY + 0.75f + RowRise * float(row);
}

Shape Stand(const Style& style)
{
    const Color color = Color::Hex(style.stand);
    Shape stand;
    // Runs to `rows` inclusive, one step more than there are rows of seats, because each row sits
    // halfway between two steps and the last needs one behind it. A step is as wide as twice its
    // distance, so that neighbouring sides meet at the corners.
    for (int row = 0; row <= style.rows; ++row) {
        const float distance = StandDistance + RowDepth * float(row), top = RowY(row) + 0.15f;
        stand += Gradient({0, top - 1}, {2 * distance, 2}, color * Color{0.3f, 0.3f, 0.4f}, color, 0)
                     .At({0, 0, distance});
    }
    Shape boards;
    for (int index = -3; index <= 3; ++index) {
        const Vec2 at(2.1f * float(index), FloorY + 0.5f);
        boards += Oval(at, {0.98f, 0.3f}, index % 2 ? style.banner : style.lowWall, 2, 10);
        boards += Star(at, 0.2f, style.light, 3);
    }
    stand += boards.At({0, 0, StandDistance});

    // The wall fades up to 6 above the back row and is plain from there to its top.
    const float base = RowY(style.rows), fadeTop = base + 6;
    Shape wall = Gradient({0, (FloorY + fadeTop) / 2}, {2 * WallDistance, fadeTop - FloorY}, Color::Hex(style.lowWall),
        Color::Hex(style.highWall), 0);
    wall += Rectangle({0, (fadeTop + WallTop) / 2}, {2 * WallDistance, WallTop - fadeTop}, style.highWall, 0);
    wall += style.decorate(style, base);
    return stand += wall.At({0, 0, WallDistance});
}

constexpr float RigY = 6.1f, RigDistance = 6.5f;
constexpr std::array LampPlaces{-3.3f, -1.1f, 1.1f, 3.3f};

Shape LightRig(const Style& style)
{
    std::vector<Vec2> lattice;
    for (int step = -13; step <= 13; ++step)
        lattice.emplace_back(0.5f * float(step), RigY + (step % 2 ? 0.3f : 0.7f));
    Shape rig = Line(lattice, 0.05f, 0x6a6390, 0);
    for (const float y : {0.3f, 0.7f})
        rig += Rectangle({0, RigY + y}, {2 * RigDistance, 0.08f}, 0x8a86b0, 1);
    for (const float x : LampPlaces) {
        rig += Oval({x, RigY}, Vec2(0.33f), 0x2b2140, 2);
        rig += Oval({x, RigY - 0.03f}, Vec2(0.25f), style.light, 3);
        rig += Oval({x, RigY - 0.04f}, Vec2(0.16f), 0xffffff, 4);
    }
    return rig.At({0, 0, RigDistance});
}

Shape Beams(const Style& style)
{
    Shape beams;
    // The beams spread and lean towards the middle: the lamp at 3.3 lights the span from 0.65 to
    // 2.65 at y = 1.
    for (const float x : LampPlaces)
        beams += Polygon({{x - 0.24f, RigY}, {x * 0.5f - 1, 1}, {x * 0.5f + 1, 1}, {x + 0.24f, RigY}}, style.light, 0);
    // The corners at the lamp keep an alpha of 0.3 and the lower ones get 0, so the beam fades out
    // on its way down. The small extra distance keeps it off the plane of the lamps.
    return beams.Edit([](Vertex& vertex) { vertex.color.a = vertex.position.y < RigY ? 0 : 0.3f; })
        .At({0, 0, RigDistance + 0.02f});
}

std::vector<Mat4> Seats(const Style& style)
{
    // Seeded with the number of rows, so a style seats its crowd the same way each time.
    RandomStream random(style.rows);
    std::vector<Mat4> seats;
    for (int side = 0; side < Sides; ++side) {
        const Mat4 turn = glm::mat4_cast(FromEuler({0, 90 * side, 0}));
        for (int row = 0; row < style.rows; ++row) {
            const float distance = StandDistance + RowDepth * (float(row) + 0.5f);
            // The range grows with the distance, so rows further back hold more. Row 0 is at 7.825
            // and runs from -7.225 to 6.775, which makes 15 seats. Stopping short of the full
            // distance at both ends keeps neighbouring sides from sharing a corner seat.
            for (float x = SeatWidth * 0.6f - distance; x < distance - SeatWidth / 2; x += SeatWidth) {
                const Mat4 seat = glm::translate(turn, {x + random.Range(-0.1f, 0.1f), RowY(row), distance});
                seats.push_back(glm::scale(seat, Vec3(random.Range(1.0f, 1.16f))));
            }
        }
    }
    return seats;
}

Object& AddTurned(Object& parent, const char* name, float yaw)
{
    Object& child = parent.AddChild(name);
    child.SetLocalEuler({0, yaw, 0});
    return child;
}

// The model must already have a parent turned towards its side or corner, since the camera is
// measured along that parent's +z.
void HideFromOutside(MeshRenderer& model, float distance)
{
    auto& hider = model.Owner().Parent()->Add<HiddenFromOutside>();
    hider.hidden = model.Owner();
    hider.distance = distance;
}

} // namespace

Arena Arena::Build(Object& root, int stage)
{
    // Negative stages count as 0 and large ones wrap: -2 gives 0, and 4 gives 1.
    stage = std::max(stage, 0) % Count;
    const Style& style = Styles[stage];
    // The name passed on joins stage and part, such as "arena1/stand", so that different shapes
    // never share one. `style` can be held by reference because it refers to the lasting table and
    // not to a local.
    const auto add
        = [&](Object& parent, const char* name, Shape (*build)(const Style&), Material material = {}) -> MeshRenderer& {
        return AddModel(
            parent, name, fmt::format("arena{}/{}", stage, name), [build, &style] { return build(style); }, material);
    };

    add(root, "floor", RingFloor);
    for (int index = 0; index < Sides; ++index) {
        Object& side = AddTurned(root, "side", 90.0f * float(index));
        add(side, "stand", Stand);
        add(side, "lights", LightRig);
        add(side, "beams", Beams, {.unlit = true, .transparent = true});
        HideFromOutside(add(side, "ropes", Ropes), RopeDistance);

        // The corners at 45 and 135 degrees are blue and those at 225 and 315 red, so each colour
        // has one side of the ring. A post depends on its pad alone, hence a name without the
        // stage.
        const std::uint32_t pad = index < 2 ? Blue : Red;
        Object& corner = AddTurned(root, "corner", 45 + 90.0f * float(index));
        HideFromOutside(
            AddModel(corner, "post", fmt::format("arena/post{}", pad), [pad] { return Post(pad); }), RopeDistance);

        Object& flashes = side.AddChild("flashes");
        flashes.SetLocalPosition({0, RowY(style.rows / 2) + 0.8f, StandDistance});
        effects::CameraFlashes(flashes, {2 * StandDistance, RowRise * float(style.rows), 0}, 3.0f * float(stage + 1));
    }

    const std::vector<Color> shirts{Color::Hex(Red), Color::Hex(Blue), Color::Hex(Gold), Color::Hex(0x4fd675),
        Color::Hex(0x9d8cff), Color::Hex(0xff8ac2), Color::Hex(White)};
    return {Crowd::AddTo(root.AddChild("crowd"), Seats(style), shirts).Leaders()};
}

} // namespace liftora
