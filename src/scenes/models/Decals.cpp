/*
 * Turns outlines into flat, painted shapes that are stacked by depth, 0.002 per layer. Every
 * outline ends in Polygon, which sets depth, normal, colour and the absent ink line, while the
 * other builders only work out its points. Oval and Star share Fan, which walks around a centre.
 * OnFloor comes last, on finished decals, because it tips their whole plane over.
 */
#include "scenes/models/Decals.h"

namespace liftora::decals {

namespace {

constexpr float LayerGap = 0.002f;
/// The light always comes from above, so whatever claims to face up is lit.
const Vec3 Lit(0, 1, 0);

/// Around `center`, from straight up, at `reach(step, direction)`.
Shape Fan(Vec2 center, int sides, const std::function<Vec2(int, Vec2)>& reach, std::uint32_t rgb, int layer)
{
    // The centre is point 0, where all of Polygon's triangles start, so a star's notches stay
    // open. The rim's first point is repeated to close the fan: 16 sides give 18 points and 16
    // triangles.
    std::vector<Vec2> points{center};
    for (int step = 0; step <= sides; ++step) {
        const float angle = 2 * Pi * float(step % sides) / float(sides);
        points.push_back(center + reach(step, {-std::sin(angle), std::cos(angle)}));
    }
    return Polygon(points, rgb, layer);
}

} // namespace

Shape Polygon(const std::vector<Vec2>& points, std::uint32_t rgb, int layer)
{
    Shape shape;
    for (const Vec2 point : points)
        shape.vertices.push_back({.position = Vec3(point, -LayerGap * float(layer)), .normal = Lit});
    for (int index = 2; index < int(points.size()); ++index)
        shape.AddTriangle(0, index, index - 1);
    return shape.Paint(rgb).Outline(0);
}

Shape Rectangle(Vec2 center, Vec2 size, std::uint32_t rgb, int layer)
{
    const Vec2 low = center - size / 2.0f, high = center + size / 2.0f;
    return Polygon({low, {high.x, low.y}, high, {low.x, high.y}}, rgb, layer);
}

Shape Gradient(Vec2 center, Vec2 size, Color lower, Color upper, int layer)
{
    return Rectangle(center, size, 0, layer).Edit([&](Vertex& vertex) {
        vertex.color = vertex.position.y < center.y ? lower : upper;
    });
}

Shape Oval(Vec2 center, Vec2 radii, std::uint32_t rgb, int layer, float squareness, int sides)
{
    const auto reach = [&](int, Vec2 direction) {
        const Vec2 size = glm::abs(direction);
        // Absolute values keep `pow` off negative bases, and the sign is put back afterwards. At
        // `squareness` 5 the exponent is 0.4, which pushes the diagonal from 0.71 to 0.87 of the
        // radii.
        return radii * glm::sign(direction) * Vec2(std::pow(size.x, 2 / squareness), std::pow(size.y, 2 / squareness));
    };
    return Fan(center, sides, reach, rgb, layer);
}

Shape Star(Vec2 center, float radius, std::uint32_t rgb, int layer)
{
    const auto reach = [radius](int step, Vec2 direction) { return direction * radius * (step % 2 ? 0.46f : 1); };
    return Fan(center, 10, reach, rgb, layer);
}

Shape Line(const std::vector<Vec2>& path, float width, std::uint32_t rgb, int layer)
{
    Shape line;
    for (std::size_t index = 1; index < path.size(); ++index) {
        const Vec2 along = glm::normalize(path[index] - path[index - 1]) * (width / 2), across(-along.y, along.x);
        // Each segment is a separate quad, lengthened by a quarter of the width at both ends so
        // that neighbours overlap at bends. Consecutive points must differ, or there is no
        // direction to normalise.
        const Vec2 from = path[index - 1] - along * 0.5f, to = path[index] + along * 0.5f;
        line += Polygon({from - across, to - across, to + across, from + across}, rgb, layer);
    }
    return line;
}

Shape Bunting(Vec2 from, Vec2 to, const std::vector<std::uint32_t>& colors, int layer)
{
    constexpr float Pennant = 0.4f, Sag = 0.45f;
    // Rounds down, so pennants stretch to fill the span: a distance of 3 gives 7, each about 0.43
    // wide. The ends must be at least 0.4 apart, as `count` is a divisor below.
    const int count = int(glm::distance(from, to) / Pennant);
    std::vector<Vec2> cord;
    for (int step = 0; step <= count; ++step) {
        const float t = float(step) / float(count);
        cord.push_back(Lerp(from, to, t) - Vec2(0, 4 * Sag * t * (1 - t)));
    }
    Shape bunting = Line(cord, 0.035f, 0x2b2140, layer + 1);
    for (int step = 0; step < count; ++step) {
        // The order left, tip, right is anticlockwise only while `from` lies left of `to`.
        const Vec2 tip = (cord[step] + cord[step + 1]) / 2.0f - Vec2(0, Pennant);
        bunting += Polygon({cord[step], tip, cord[step + 1]}, colors[step % colors.size()], layer);
    }
    return bunting;
}

Shape OnFloor(Shape shape)
{
    // The turn tips the normals as well, so they are set upright again.
    return shape.Turn(Vec3(90, 0, 0)).Edit([](Vertex& vertex) { vertex.normal = Lit; });
}

} // namespace liftora::decals
