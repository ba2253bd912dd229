/*
 * Generates the basic solids, nearly all of them by bending one grid of points. Surface makes the
 * grid, joins it with triangles and smooths it; Lathe, Blob, Tube, Ring, Prism and Quad differ in
 * the function that places the points. Lathe and Blob then replace the smoothed normals with ones
 * worked out from their curve. Boxes are the exception, as Cuboid places its corners directly and
 * lets AddFace settle the winding. Shapes between two points are built along y from the origin or
 * follow their path directly.
 */
#include "scenes/models/Shapes.h"

#include <algorithm>
#include <cmath>

namespace liftora::shapes {
namespace {

const Vec3 Up(0, 1, 0);

/// The level direction of one of `sides` steps around y, starting at the back so that seams are out of sight.
Vec3 Around(int step, int sides)
{
    // The modulo makes the last step land exactly on the first, so that Smooth finds both sides of
    // the seam at one position.
    const float angle = 2 * Pi * float(step % sides) / float(sides);
    return {-std::sin(angle), 0, std::cos(angle)};
}

Shape& Aim(Shape& shape, Vec3 from, Vec3 to)
{
    // Turn works about the origin, so it has to come before the move. The two points must differ,
    // or there is no direction to aim in.
    return shape.Turn(Quat(Up, glm::normalize(to - from))).At(from);
}

/// Adds a convex face, wound to look away from the origin.
void AddFace(Shape& shape, std::vector<int> corners)
{
    const Vec3 a = shape.vertices[corners[0]].position;
    const Vec3 normal = glm::cross(shape.vertices[corners[1]].position - a, shape.vertices[corners[2]].position - a);
    // A normal that points towards the origin means the corners run the wrong way round. This
    // holds only while the origin is inside the solid, so faces are added before the shape is
    // moved.
    if (glm::dot(normal, a) < 0)
        std::ranges::reverse(corners);
    for (std::size_t i = 2; i < corners.size(); ++i)
        shape.AddTriangle(corners[0], corners[i - 1], corners[i]);
}

/// Each corner has three vertices, one for each face that meets there.
Shape Cuboid(Vec3 size, float bevel)
{
    Shape box;
    const auto at = [](int corner, int axis) { return corner * 3 + axis; };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vertex& vertex = box.vertices.emplace_back();
            vertex.normal = Vec3(0);
            vertex.normal[axis] = sign[axis];
            // Each vertex reaches the full half size along its own axis and stops short by the
            // bevel on the other two. For size 1 and bevel 0.1, the x vertex of corner 7 is at
            // (0.5, 0.4, 0.4). With bevel 0 the three coincide.
            vertex.position = sign * (size * 0.5f - bevel) + vertex.normal * bevel;
        }
        if (bevel > 0)
            AddFace(box, {at(corner, 0), at(corner, 1), at(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        // The bits of a corner number that stand for each axis. Setting or clearing `own` picks
        // one of two opposite faces, and adding `u`, `u | v`, then `v` walks around it.
        const int own = 1 << axis, u = 1 << second, v = 1 << third;
        for (const int side : {0, own})
            AddFace(box, {at(side, axis), at(side | u, axis), at(side | u | v, axis), at(side | v, axis)});
        // The four edges that run along `axis`. Each strip joins the vertices of the two faces
        // beside it, which gives 12 strips in all, besides 6 faces and 8 corner triangles.
        for (const int edge : {0, u, v, u | v}) {
            if (bevel > 0)
                AddFace(box, {at(edge, second), at(edge | own, second), at(edge | own, third), at(edge, third)});
        }
    }
    return box;
}

} // namespace

Shape Surface(int columns, int rows, const std::function<Vec3(int, int)>& point)
{
    Shape sheet;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            Vertex& vertex = sheet.vertices.emplace_back();
            vertex.position = point(column, row);
            vertex.uv = {float(column) / float(columns), 1 - float(row) / float(rows)};
        }
    }
    // Where a row shrinks to a single point, as at a pole, one triangle of each cell has no area
    // and is left out.
    const auto apart
        = [&](int a, int b) { return glm::distance(sheet.vertices[a].position, sheet.vertices[b].position) > 1e-6f; };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int low = row * (columns + 1) + column, high = low + columns + 1;
            if (apart(low, low + 1))
                sheet.AddTriangle(low, high, low + 1);
            if (apart(high, high + 1))
                sheet.AddTriangle(low + 1, high, high + 1);
        }
    }
    return sheet.Smooth();
}

Shape Lathe(const std::vector<Vec2>& profile, int sides)
{
    const int last = int(profile.size()) - 1;
    Shape shape = Surface(
        sides, last, [&](int column, int row) { return Around(column, sides) * profile[row].x + Up * profile[row].y; });
    for (int row = 0; row <= last; ++row) {
        // The slope through the neighbouring profile points, one-sided at the ends. Turned by a
        // right angle it is the normal: an upright stretch gives outwards, and a radius that
        // shrinks at constant height gives up.
        const Vec2 along = profile[std::min(row + 1, last)] - profile[std::max(row - 1, 0)];
        // At a pole the outward part is dropped, so that all columns agree on straight up or down.
        // The test is exact, so a pole's radius has to be 0.
        const bool isPole = profile[row].x == 0;
        for (int column = 0; column <= sides; ++column) {
            const Vec3 outwards = isPole ? Vec3(0) : Around(column, sides) * along.y;
            shape.vertices[row * (sides + 1) + column].normal = glm::normalize(outwards - Up * along.x);
        }
    }
    return shape;
}

Shape Blob(Vec3 radii, float squareness, int sides)
{
    // With 12 sides an ellipsoid has 6 rows, one of whose boundaries is the equator. A squarer
    // blob has 7, so that two boundaries lie evenly about the equator and the side between them
    // stands upright.
    const int rows = std::max(3, sides / 2 + (squareness > 2 ? 1 : 0));
    Shape blob = Surface(sides, rows, [&](int column, int row) {
        const float angle = Pi * float(row) / float(rows);
        // The sine of a rounded Pi is not quite 0, so the poles are put on the axis explicitly.
        return Around(column, sides) * (row % rows == 0 ? 0 : std::sin(angle)) - Up * std::cos(angle);
    });
    return blob.Edit([&](Vertex& vertex) {
        const Vec3 size = glm::abs(vertex.position);
        const Vec3 slope(
            std::pow(size.x, squareness - 1), std::pow(size.y, squareness - 1), std::pow(size.z, squareness - 1));
        vertex.normal = glm::normalize(slope * glm::sign(vertex.position) / radii);
        // Stretches the unit direction until the powers of its parts sum to 1, then applies the
        // radii. On a level diagonal at `squareness` 5, 0.71 becomes 0.87 of the radius.
        vertex.position *= radii / std::pow(glm::dot(slope, size), 1 / squareness);
    });
}

Shape Ball(float radius, int sides)
{
    return Blob(Vec3(radius), 2, sides);
}

Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    constexpr float Diagonal = 0.7071f;
    const float length = glm::distance(from, to);
    // The round ends lie beyond the two points: a distance of 1 with radii 0.2 and 0.1 makes a
    // limb 1.3 long.
    Shape limb = Lathe({{0, -fromRadius}, Vec2(Diagonal, -Diagonal) * fromRadius, {fromRadius, 0}, {toRadius, length},
                           {toRadius * Diagonal, length + toRadius * Diagonal}, {0, length + toRadius}},
        sides);
    return Aim(limb, from, to);
}

Shape RoundBox(Vec3 size, float bevel)
{
    // Capped below half of the shortest side, so that opposite bevels never meet: a board 0.04
    // thick gets 0.018.
    return Cuboid(size, std::min({bevel, size.x * 0.45f, size.y * 0.45f, size.z * 0.45f}));
}

Shape Block(Vec3 size)
{
    return Cuboid(size, 0).Outline(0);
}

Shape Quad(Vec2 size)
{
    return Surface(1, 1, [&](int column, int row) { return Vec3((Vec2(column, row) - 0.5f) * size, 0); }).Outline(0);
}

Shape Cylinder(float radius, float height, int sides)
{
    // The last limit leaves at least 0.4 of the height as upright side: at height 0.05 the bevel
    // is 0.015.
    const float bevel = std::min({0.025f, radius * 0.25f, height * 0.3f});
    const float top = height / 2;
    return Lathe({{0, -top}, {radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel},
                     {radius - bevel, top}, {0, top}},
        sides);
}

Shape Cone(float radius, float height, int sides)
{
    const float top = height / 2;
    return Lathe({{0, -top}, {radius * 0.94f, -top}, {radius, height * 0.04f - top}, {0, top}}, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides)
{
    return Tube({from, to}, {radius}, sides);
}

Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides)
{
    const int last = int(path.size()) - 1;
    std::vector<Quat> frames;
    Quat frame = NoRotation;
    for (int i = 0; i <= last; ++i) {
        const Vec3 ahead = i < last ? glm::normalize(path[i + 1] - path[i]) : Vec3(0);
        const Vec3 behind = i > 0 ? glm::normalize(path[i] - path[i - 1]) : Vec3(0);
        // Turns the previous frame just enough to point along the bend's mean direction, instead
        // of starting afresh, so the pipe does not twist between rings. Consecutive points must
        // differ, and the path may not double straight back.
        frame = glm::normalize(Quat(frame * Up, glm::normalize(ahead + behind)) * frame);
        frames.push_back(frame);
    }
    return Surface(sides, last + 2, [&](int column, int row) {
        // The first and last rows are caps and the rows between are rings. A rod's two points give
        // rows 0 to 3: cap, ring, ring, cap. Each cap is a point 0.3 radii beyond its end.
        const int i = std::clamp(row - 1, 0, last);
        const float radius = radii[std::min(i, int(radii.size()) - 1)];
        const bool isCap = row != i + 1;
        return path[i] + frames[i] * (isCap ? Up * (row == 0 ? -0.3f : 0.3f) : Around(column, sides)) * radius;
    });
}

Shape Ring(float radius, float thickness, int sides, int tubeSides)
{
    return Surface(sides, tubeSides, [&](int column, int row) {
        // The section starts at the outer side and climbs first, which makes the surface face
        // outwards. `thickness` is therefore the tube's radius, not its diameter.
        const Vec3 section = Around(row, tubeSides) * thickness;
        return Around(column, sides) * (radius + section.z) - Up * section.x;
    });
}

Shape Disc(float radius, int sides, float innerRadius)
{
    // Running the profile from the rim inwards is what makes the disc face up.
    return Lathe({{radius, 0}, {innerRadius, 0}}, sides).Outline(0);
}

Shape Prism(const std::vector<Vec2>& polygon, float depth)
{
    const int corners = int(polygon.size());
    Vec2 middle(0);
    for (const Vec2 corner : polygon)
        middle += corner / float(corners);
    // From the back's middle, over the rim, to the front's.
    Shape prism = Surface(corners, 5, [&](int column, int row) {
        constexpr std::array Reach{0.0f, 0.94f, 1.0f, 1.0f, 0.94f, 0.0f};
        constexpr std::array Depth{0.5f, 0.5f, 0.3f, -0.3f, -0.5f, -0.5f};
        return Vec3(middle + (polygon[column % corners] - middle) * Reach[row], Depth[row] * depth);
    });
    return prism;
}

Shape Star(float radius, float depth, int points)
{
    std::vector<Vec2> polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const Vec3 direction = Around(i, 2 * points);
        // Outer and inner corners alternate, so 5 points make a polygon of 10 corners.
        polygon.push_back(Vec2(direction.x, direction.z) * (i % 2 == 0 ? radius : radius * 0.5f));
    }
    return Prism(polygon, depth);
}

Shape BlobShadow(float radius)
{
    constexpr Color Shade = Color::Hex(0x2b2140, 0.22f);
    constexpr float Core = 0.85f;
    return Lathe({{radius, 0}, {radius * Core, 0}, {0, 0}}, 18).Outline(0).Edit([&](Vertex& vertex) {
        // The vertices lie at 1, 0.85 and 0 times the radius. The limit of 0.925 falls between the
        // first two, so only the rim is clear and the fade fills the outer 15%.
        vertex.color = glm::length(vertex.position) > radius * (1 + Core) / 2 ? Shade.WithAlpha(0) : Shade;
    });
}

} // namespace liftora::shapes
