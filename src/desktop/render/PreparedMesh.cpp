/*
 * Splits a mesh's index list into parts and works out their outline triangles, along with bounds
 * for the mesh and its bones. The constructor starts from a copy of the mesh's indices, to which
 * AddPart appends each part's outline triangles, so surface ranges keep their original offsets.
 * Resident uploads that combined list on first use and reuses it afterwards. The mesh is held by
 * reference and must outlive the object.
 */
#include "desktop/render/PreparedMesh.h"

namespace engine {

namespace {

constexpr float OutlineAllowance = 0.03f;

/// Around the vertices that `includes` picks.
Sphere Enclose(const Mesh& mesh, const std::function<bool(const Vertex&)>& includes)
{
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        if (!includes(mesh.vertices[index]))
            continue;
        // Adding up the lengths of all blend shape offsets covers any mix of them with weights
        // from 0 to 1, whatever directions they point in.
        float reach = OutlineAllowance;
        for (const BlendShape& shape : mesh.blendShapes)
            reach += index < shape.positions.size() ? glm::length(shape.positions[index]) : 0;
        low = glm::min(low, mesh.vertices[index].position - reach);
        high = glm::max(high, mesh.vertices[index].position + reach);
    }
    // If no vertex was picked, low still exceeds high, which would give a meaningless sphere.
    return low.x > high.x ? Sphere() : Sphere{(low + high) / 2.0f, glm::distance(low, high) / 2};
}

} // namespace

PreparedMesh::PreparedMesh(const Mesh& mesh)
    : mesh(mesh)
    , indices(mesh.indices)
    , bounds(Enclose(mesh, [](const Vertex&) { return true; }))
{
    for (std::size_t bone = 0; bone < mesh.bindPoses.size(); ++bone)
        boneBounds.push_back(Enclose(mesh, [bone](const Vertex& vertex) { return vertex.bones[0] == bone; }));

    // Each start closes the part before it: starts 30 and 60 with 90 indices give 0 to 30, 30 to
    // 60 and 60 to 90.
    std::size_t first = 0;
    for (const std::size_t start : mesh.partStarts)
        parts.push_back(AddPart(std::exchange(first, start), start));
    parts.push_back(AddPart(first, mesh.indices.size()));
}

const ToonGeometry& PreparedMesh::Resident()
{
    if (!resident) {
        std::vector<ToonVertex> vertices;
        vertices.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices)
            vertices.push_back({vertex.position, vertex.normal, vertex.uv, gl::Pack(vertex.color),
                {vertex.outline, 1, 1, vertex.outline * vertex.crease}});
        resident.emplace().Fill(vertices, indices, GL_STATIC_DRAW);
    }
    return *resident;
}

PreparedMesh::Part PreparedMesh::AddPart(std::size_t first, std::size_t end)
{
    Part part{{first, end - first}, {indices.size(), 0}, {}};
    // An empty part has no lowest index to dereference.
    if (first == end)
        return part;
    const auto [lowest, highest] = std::minmax_element(&mesh.indices[first], mesh.indices.data() + end);
    part.vertices = {*lowest, std::size_t(*highest - *lowest) + 1};

    const auto hasOutline = [this](std::uint32_t index) { return mesh.vertices.at(index).outline > 0; };
    for (std::size_t at = first; at + 3 <= end; at += 3) {
        const std::uint32_t* triangle = &mesh.indices[at];
        if (std::any_of(triangle, triangle + 3, hasOutline))
            indices.insert(indices.end(), triangle, triangle + 3);
    }
    part.outline.count = indices.size() - part.outline.first;
    return part;
}

} // namespace engine
