#include "scenes/figure/meshes/Build.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace liftora {
namespace {

constexpr float TrunkBottom = 0.70f, TrunkTop = 1.50f;

// The trunk's half width and half depth, every 0.1 from its bottom to its top.
const std::vector<float> ScrawnyWidth{0.165f, 0.16f, 0.148f, 0.142f, 0.15f, 0.168f, 0.195f, 0.10f, 0.058f};
const std::vector<float> HugeWidth{0.225f, 0.215f, 0.21f, 0.25f, 0.32f, 0.375f, 0.385f, 0.29f, 0.13f};
const std::vector<float> ScrawnyDepth{0.115f, 0.118f, 0.122f, 0.115f, 0.105f, 0.105f, 0.098f, 0.068f, 0.058f};
const std::vector<float> HugeDepth{0.16f, 0.16f, 0.155f, 0.17f, 0.195f, 0.215f, 0.21f, 0.17f, 0.12f};

} // namespace

Mesh MakeGarment(const std::vector<ShapeMaker>& parts, Detail detail)
{
    const auto make = [&](float muscle) {
        std::vector<Shape> shapes;
        shapes.reserve(parts.size());
        for (const ShapeMaker& part : parts)
            shapes.push_back(part({muscle, detail}));
        return Shape::Parts(shapes);
    };
    Mesh mesh = make(0);
    const Mesh huge = make(1);
    BlendShape& growth = mesh.blendShapes.emplace_back();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        growth.positions.push_back(huge.vertices.at(i).position - mesh.vertices[i].position);
        growth.normals.push_back(huge.vertices[i].normal - mesh.vertices[i].normal);
    }
    // Parts meet in other places as the muscles grow: a point that is at a seam in any build has no ink, and one that
    // is within another part in any build no outline.
    constexpr float Middling = 0.5f;
    const Mesh middling = make(Middling);
    for (const Mesh* other : {&huge, &middling}) {
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            mesh.vertices[i].crease = std::min(mesh.vertices[i].crease, other->vertices.at(i).crease);
            mesh.vertices[i].outline = std::min(mesh.vertices[i].outline, other->vertices[i].outline);
        }
    }
    mesh.bindPoses = rig::BindPoses();
    return mesh;
}

namespace {

/// The bones that move the vertex.
std::vector<int> BonesOf(const Vertex& vertex)
{
    std::vector<int> bones{vertex.bones[0]};
    if (vertex.secondWeight > 0)
        bones.push_back(vertex.bones[1]);
    return bones;
}

/// Whether the two follow the same bone, or a bone and its parent.
bool AreNextTo(const Vertex& a, const Vertex& b)
{
    for (const int one : BonesOf(a)) {
        for (const int other : BonesOf(b)) {
            if (one == other || rig::ParentOf(rig::Bone(one)) == other || rig::ParentOf(rig::Bone(other)) == one)
                return true;
        }
    }
    return false;
}

/// Lets the ink change by at most half across a triangle, or between points in one place, taking it down where it
/// would climb faster out from a seam, so that the line thins out over more than a triangle rather than ending in a
/// step.
void EaseInk(Shape& part)
{
    constexpr float Ramp = 0.5f;
    std::vector<std::uint32_t> byPlace(part.vertices.size());
    std::iota(byPlace.begin(), byPlace.end(), 0);
    const auto place = [&part](std::uint32_t index) {
        const Vec3 at = part.vertices[index].position;
        return std::tuple(at.x, at.y, at.z);
    };
    std::ranges::sort(byPlace, {}, place);
    for (bool changed = true; changed;) {
        changed = false;
        const auto lower = [&](std::uint32_t from, std::uint32_t to, float step) {
            float& crease = part.vertices[to].crease;
            if (part.vertices[from].crease + step < crease) {
                crease = part.vertices[from].crease + step;
                changed = true;
            }
        };
        for (std::size_t corner = 0; corner + 2 < part.indices.size(); corner += 3) {
            for (int a = 0; a < 3; ++a) {
                for (int b = 0; b < 3; ++b) {
                    if (a != b)
                        lower(part.indices[corner + a], part.indices[corner + b], Ramp);
                }
            }
        }
        for (std::size_t i = 1; i < byPlace.size(); ++i) {
            if (place(byPlace[i]) == place(byPlace[i - 1])) {
                lower(byPlace[i], byPlace[i - 1], 0);
                lower(byPlace[i - 1], byPlace[i], 0);
            }
        }
    }
}

} // namespace

Shape Joined(const std::vector<Shape>& parts)
{
    // A point is at a seam when it lies inside another part, or this close outside it, as the surface of that part
    // at its nearest point tells. Further away than `Search`, that point is too far to say. Out from the seam the ink
    // comes back by degrees, over more than a part's spacing of points, so that no triangle goes from none to all.
    constexpr float SeamReach = 0.03f;
    constexpr float Search = 0.12f; // Twice the widest spacing of a part's points.
    constexpr float Fade = Search - SeamReach;
    std::vector<Shape> marked = parts;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        for (Vertex& vertex : marked[part].vertices) {
            for (std::size_t other = 0; other < parts.size() && (vertex.crease > 0 || vertex.outline > 0); ++other) {
                if (other == part)
                    continue;
                const Vertex* nearest = nullptr;
                float distance = Search;
                for (const Vertex& near : parts[other].vertices) {
                    const float apart = glm::distance(near.position, vertex.position);
                    if (apart < distance && AreNextTo(vertex, near)) {
                        nearest = &near;
                        distance = apart;
                    }
                }
                if (!nearest)
                    continue;
                const float outside = glm::dot(vertex.position - nearest->position, nearest->normal);
                vertex.crease = std::min(vertex.crease, std::clamp((outside - SeamReach) / Fade, 0.0f, 1.0f));
                // Within the other part its outline is hidden. Where that part bends on a bone of its own, as the
                // neck does under the head, a whole outline just outside it reaches into it and shows only where
                // it comes out, in a thin broken line, and in the corner behind the ears it leaves holes that the
                // room shows through; there it grows from nothing as it leaves. Parts on one bone, such as the ears
                // and the nose on the skull, keep their lines up to the seam, as does a point beside a part that
                // moves only with bones the point follows too, such as the side of the trunk beside the chest's
                // muscles. An upper arm hangs beside the flank only at rest and swings off it as it lifts, so the
                // flank keeps its line there too; the arm's own line still grows from nothing out of the shoulder.
                const bool hangsBeside = std::ranges::any_of(
                    BonesOf(*nearest), [](int bone) { return bone == rig::UpperArmR || bone == rig::UpperArmL; });
                const std::vector<int> mine = BonesOf(vertex);
                const bool bends = !hangsBeside && std::ranges::any_of(BonesOf(*nearest), [&mine](int bone) {
                    return std::ranges::find(mine, bone) == mine.end();
                });
                if (bends)
                    vertex.outline = std::min(vertex.outline, std::clamp((outside - SeamReach) / Fade, 0.0f, 1.0f));
                else if (outside < 0)
                    vertex.outline = 0;
            }
        }
    }
    for (Shape& part : marked)
        EaseInk(part);
    Shape joined;
    for (const Shape& part : marked)
        joined += part;
    return joined;
}

Shape BothSides(const Shape& right)
{
    Shape both = right;
    return both += Shape(right).Scale({-1, 1, 1}).Edit([](Vertex& vertex) {
        for (std::uint8_t& bone : vertex.bones)
            bone = std::uint8_t(rig::MirrorOf(bone));
    });
}

Shape Hanging(const Build& build, Vec3 top, std::vector<Vec2> profile)
{
    std::vector<Vec2> upwards;
    for (std::size_t i = profile.size(); i-- > 0;) {
        if (build.IsFine() || i % 2 == 0 || i + 1 == profile.size())
            upwards.emplace_back(profile[i].x, -profile[i].y);
    }
    return shapes::Lathe(upwards, build.Sides(12, 6)).At(top);
}

Shape Trunk(const Build& build, float bottom, float top, float margin)
{
    const int sides = build.Sides(16, 8);
    const int rows = std::max(1, int(std::lround((top - bottom) / (build.IsFine() ? 0.07f : 0.17f))));
    Shape trunk = shapes::Surface(sides, rows, [&](int column, int row) {
        const float y = Lerp(bottom, top, float(row) / float(rows));
        const float place = (y - TrunkBottom) / (TrunkTop - TrunkBottom);
        const float width = build(ValueAlong(ScrawnyWidth, place), ValueAlong(HugeWidth, place)) + margin;
        const float depth = build(ValueAlong(ScrawnyDepth, place), ValueAlong(HugeDepth, place)) + margin;
        const float angle = 2 * Pi * float(column % sides) / float(sides);
        const float boxiness = 1 + 0.06f * std::abs(std::sin(2 * angle));
        return Vec3(-std::sin(angle) * width * boxiness, y, std::cos(angle) * depth * boxiness);
    });
    return trunk.Edit([](Vertex& vertex) {
        vertex.bones = {rig::Hips, rig::Chest};
        vertex.secondWeight = Clamp01((vertex.position.y - 0.88f) / 0.2f);
    });
}

Vec3 OnSkull(Vec3 direction, float lift)
{
    const Vec3 unit = glm::normalize(direction);
    float sum = 0;
    for (int axis = 0; axis < 3; ++axis)
        sum += std::pow(std::abs(unit[axis]), rig::HeadSquareness);
    return rig::HeadCenter + unit * (rig::HeadRadii / std::pow(sum, 1 / rig::HeadSquareness) + lift);
}

Vec3 OnSkull(float around, float down, float lift)
{
    return OnSkull(FromEuler({down, around, 0}) * Vec3(0, 1, 0), lift);
}

Vec3 OnFace(float x, float y, float lift)
{
    const float used = std::pow(std::abs(x) / rig::HeadRadii.x, rig::HeadSquareness)
        + std::pow(std::abs(y - rig::HeadCenter.y) / rig::HeadRadii.y, rig::HeadSquareness);
    return {x, y, rig::HeadCenter.z + rig::HeadRadii.z * std::pow(Clamp01(1 - used), 1 / rig::HeadSquareness) + lift};
}

Shape SkullCap(const Build& build, const std::vector<float>& edge, float thickness)
{
    const int sides = build.Sides(22, 12), rows = build.Sides(6, 4);
    return shapes::Surface(sides, rows, [&](int column, int row) {
        const float turn = float(column % sides) / float(sides);
        const float reach = ValueAlong(edge, 1 - std::abs(1 - 2 * turn));
        // The first row tucks the edge under the skin.
        const float down = row == 0 ? reach + 2 : reach * float(rows - row) / float(rows - 1);
        return OnSkull(-360 * turn, down, row == 0 ? -0.02f : thickness);
    }).Bone(rig::Head);
}

float ValueAlong(const std::vector<float>& values, float place)
{
    const float index = Clamp01(place) * float(values.size() - 1);
    const auto before = std::size_t(index);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], index - float(before));
}

} // namespace liftora
