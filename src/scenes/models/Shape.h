#pragma once

#include "engine/world/MeshRenderer.h"
#include "game/Engine.h"

namespace liftora {

/// Geometry under construction. Primitives are made about the origin, then placed, painted and merged, so that a whole
/// prop or room is one mesh and one draw call:
///
///     Shape stool = shapes::Cylinder(0.3f, 0.1f).At({0, 0.5f, 0}).Paint(red);
///     stool += shapes::Rod({0.2f, 0, 0}, {0.1f, 0.5f, 0}, 0.03f).Paint(steel).Mirrored();
///
/// The changing operations work in place and apply in the order they are called.
class Shape {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Shape& At(Vec3 offset);
    /// About the origin, in degrees.
    Shape& Turn(Vec3 degrees) { return Turn(FromEuler(degrees)); }
    Shape& Turn(Quat rotation);
    /// A negative factor mirrors.
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3(factor)); }
    Shape& Paint(Color color);
    Shape& Paint(std::uint32_t rgb) { return Paint(Color::Hex(rgb)); }
    /// Scales the ink line; 0 draws none.
    Shape& Outline(float width);
    /// Makes every vertex take its colour from one point of the texture.
    Shape& Texel(Vec2 uv);
    /// Makes every vertex follow one bone.
    Shape& Bone(int index);
    /// Changes each vertex in any other way.
    Shape& Edit(const std::function<void(Vertex&)>& change);
    /// Gives each vertex the mean normal of the triangles that meet at its position.
    Shape& Smooth();
    /// Adds its own reflection in x.
    Shape& Mirrored();

    Shape& operator+=(const Shape& other);
    void AddTriangle(int a, int b, int c);
    int TriangleCount() const { return int(indices.size() / 3); }

    Mesh ToMesh() const;
    /// A mesh whose n-th part is the n-th shape.
    static Mesh Parts(const std::vector<Shape>& parts);
};

/// A child that draws the shape, which is only built when it is first seen. Models with the same key share a mesh.
MeshRenderer& AddModel(
    Object& parent, std::string name, const std::string& key, std::function<Shape()> build, Material material = {});

/// A soft dark disc on the floor under `parent`.
MeshRenderer& AddBlobShadow(Object& parent, float radius);

} // namespace liftora
