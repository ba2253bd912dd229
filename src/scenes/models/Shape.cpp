/*
 * Edits and merges lists of vertices and triangles, then hands them over as meshes. The editing
 * operations change the shape in place and return it, so calls chain, and their order counts
 * because turning and scaling work about the origin. Merging renumbers the added triangles, which
 * is what lets many pieces end up in one mesh. AddModel wraps a build function for later use, and
 * AddBlobShadow is a model made that way.
 */
#include "scenes/models/Shape.h"

#include "scenes/models/Shapes.h"

#include <cmath>
#include <map>

namespace liftora {

Shape& Shape::At(Vec3 offset)
{
    for (Vertex& vertex : vertices)
        vertex.position += offset;
    return *this;
}

Shape& Shape::Turn(Quat rotation)
{
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

Shape& Shape::Scale(Vec3 factors)
{
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        // Dividing by the factors keeps normals at right angles to a stretched surface, so no
        // factor may be 0.
        vertex.normal = glm::normalize(vertex.normal / factors);
    }
    // An odd number of negative factors turns triangles inside out, and swapping two corners turns
    // them back. {-1, 1, 1} needs this; {-1, -1, 1} is only a half turn and does not.
    if (factors.x * factors.y * factors.z < 0) {
        for (std::size_t i = 0; i < indices.size(); i += 3)
            std::swap(indices[i], indices[i + 1]);
    }
    return *this;
}

Shape& Shape::Paint(Color color)
{
    return Edit([color](Vertex& vertex) { vertex.color = color; });
}

Shape& Shape::Outline(float width)
{
    return Edit([width](Vertex& vertex) { vertex.outline = width; });
}

Shape& Shape::Texel(Vec2 uv)
{
    return Edit([uv](Vertex& vertex) { vertex.uv = uv; });
}

Shape& Shape::Bone(int index)
{
    return Edit([index](Vertex& vertex) {
        // The index is stored in a byte, so it has to lie in 0..255.
        vertex.bones.fill(std::uint8_t(index));
        vertex.secondWeight = 0;
    });
}

Shape& Shape::Edit(const std::function<void(Vertex&)>& change)
{
    for (Vertex& vertex : vertices)
        change(vertex);
    return *this;
}

Shape& Shape::Smooth()
{
    // Rounds positions to a grid of 1/8192, so that vertices split along a seam still count as one
    // point.
    const auto cellOf = [](const Vertex& vertex) {
        const Vec3 cell = vertex.position * 8192.0f;
        return std::array{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
    };
    std::map<std::array<long, 3>, Vec3> sums;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the sum. Vertices without triangles, or whose faces cancel out, keep the normal they
        // had.
        const Vec3 face = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            sums.try_emplace(cellOf(vertices[indices[corner]]), 0).first->second += face;
    }
    for (Vertex& vertex : vertices) {
        if (const auto sum = sums.find(cellOf(vertex)); sum != sums.end() && glm::length(sum->second) > 0)
            vertex.normal = glm::normalize(sum->second);
    }
    return *this;
}

Shape& Shape::Mirrored()
{
    // Scales a copy, so that the original half stays as it was.
    return *this += Shape(*this).Scale({-1, 1, 1});
}

Shape& Shape::operator+=(const Shape& other)
{
    // Taken before the insertion: with 4 vertices present, the other shape's index 2 becomes 6.
    // `other` must be a different object, since a vector cannot insert its own range.
    const auto base = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        indices.push_back(base + index);
    return *this;
}

void Shape::AddTriangle(int a, int b, int c)
{
    indices.insert(indices.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
}

Mesh Shape::ToMesh() const
{
    Mesh mesh;
    mesh.vertices = vertices;
    mesh.indices = indices;
    return mesh;
}

Mesh Shape::Parts(const std::vector<Shape>& parts)
{
    Shape whole;
    std::vector<std::uint32_t> starts;
    for (const Shape& part : parts) {
        // A part starts at the index count reached before it is merged, and the first start is
        // left out: parts of 12, 6 and 9 indices give {12, 18}.
        if (&part != &parts.front())
            starts.push_back(std::uint32_t(whole.indices.size()));
        whole += part;
    }
    Mesh mesh = whole.ToMesh();
    mesh.partStarts = std::move(starts);
    return mesh;
}

MeshRenderer& AddModel(
    Object& parent, std::string name, const std::string& key, std::function<Shape()> build, Material material)
{
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>();
    // The key alone decides which mesh is shared, so one key must stand for one geometry. The
    // material is separate for each renderer.
    renderer.mesh = MeshSource(key, [build = std::move(build)] { return build().ToMesh(); });
    renderer.materials = {std::make_shared<Material>(std::move(material))};
    return renderer;
}

MeshRenderer& AddBlobShadow(Object& parent, float radius)
{
    constexpr float AboveFloor = 0.012f;
    Material material;
    material.outline = 0;
    material.unlit = material.transparent = true;
    // The disc is built with radius 1 and sized by the object's scale, so that shadows of
    // different radii can share one key.
    auto& shadow = AddModel(
        parent, "Shadow", "blob shadow", [] { return shapes::BlobShadow(1); }, material);
    shadow.Owner().SetLocalPosition({0, AboveFloor, 0});
    shadow.Owner().SetLocalScale({radius, 1, radius});
    return shadow;
}

} // namespace liftora
