/*
 * Sorts the meshes to draw into two paths, then draws the frame. Streamed meshes are posed here
 * into a shared list of world-space vertices, with separate indices for surfaces by texture,
 * outlines and blended surfaces; resident ones only gather instances for geometry already
 * prepared. Draw joins the index lists in exactly the order in which DrawOpaque and DrawBlended
 * walk them, so a change to one needs the same change to the other. `joints` passes the pose from
 * AddSkinned or AddRigid to AddStreamed and is overwritten by the next mesh.
 */
#include "desktop/render/MeshPass.h"

#include "desktop/render/Svg.h"

namespace engine {

namespace {

constexpr std::size_t MostStreamedVertices = 1500; ///< Of a rigid mesh.
constexpr float TextureOversampling = 2;
constexpr float WidestTexture = 1024;
// The stream's vertices already hold world positions, colours and finishes, so one default
// instance draws them.
const std::vector<ToonInstance> AsTheyAre(1);

const Material& MaterialOf(const MeshRenderer& renderer, std::size_t part)
{
    static const Material plain;
    return part < renderer.materials.size() && renderer.materials[part] ? *renderer.materials[part] : plain;
}

Vec4 FinishOf(const Material& material)
{
    return {material.outline, material.gloss, material.unlit ? 0 : 1, material.creases ? material.outline : 0};
}

gl::Range OutlineOf(const PreparedMesh::Part& part, const Material& material, const Viewpoint& view)
{
    return view.drawsOutlines && material.outline > 0 && !material.transparent ? part.outline : gl::Range();
}

bool Mirrors(const Mat4& matrix)
{
    // An odd number of flipped axes, such as a scale of -1, 1, 1, makes this negative and reverses
    // each triangle's winding.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

Vertex Blended(const Mesh& mesh, std::size_t index, std::span<const float> weights)
{
    Vertex vertex = mesh.vertices[index];
    // Weights are percentages: 50 adds half of a shape's offsets. Weights without a shape, and
    // vertices past the end of its lists, change nothing.
    for (std::size_t shape = 0; shape < std::min(weights.size(), mesh.blendShapes.size()); ++shape) {
        const BlendShape& change = mesh.blendShapes[shape];
        if (index < change.positions.size())
            vertex.position += change.positions[index] * (weights[shape] / 100);
        if (index < change.normals.size())
            vertex.normal += change.normals[index] * (weights[shape] / 100);
    }
    return vertex;
}

} // namespace

MeshPass::Joint::Joint(const Mat4& toWorld)
    : toWorld(toWorld)
    , normalToWorld(toWorld)
{
    // Dividing a column by its squared length inverts its scale but keeps its direction, so
    // normals stay right under uneven scaling: 2, 0, 0 becomes 0.5, 0, 0. The floor avoids a
    // division by zero for a flattened axis.
    for (int axis = 0; axis < 3; ++axis)
        normalToWorld[axis] /= std::max(glm::dot(normalToWorld[axis], normalToWorld[axis]), 1e-8f);
}

void MeshPass::Draw(WorldContents& contents, const Viewpoint& view, float pixelsPerCanvasUnit)
{
    vertices.clear();
    for (auto& [texture, indices] : surfaceIndices)
        indices.clear();
    outlineIndices.clear();
    blendedIndices.clear();
    residentDraws.clear();
    blendedDraws.clear();

    for (const auto& [renderer, toWorld] : contents.meshes) {
        if (!renderer->mesh || !view.Draws(*renderer))
            continue;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        // Without bones or bind poses there is nothing to skin by, and AddStreamed needs at least
        // one joint.
        if (skinned && !skinned->bones.empty() && !skinned->mesh.Get().bindPoses.empty())
            AddSkinned(*skinned, contents, view);
        else
            AddRigid(*renderer, toWorld, view);
    }

    streamIndices.clear();
    const auto append = [this](std::span<const std::uint32_t> indices) {
        streamIndices.insert(streamIndices.end(), indices.begin(), indices.end());
    };
    for (const auto& [texture, indices] : surfaceIndices)
        append(indices);
    append(outlineIndices);
    // Larger depths are drawn first. The sort is stable, as the parts of one streamed mesh share a
    // depth and must keep their order.
    std::ranges::stable_sort(blendedDraws, std::greater(), &BlendedDraw::depth);
    for (BlendedDraw& draw : blendedDraws) {
        // `first` pointed into blendedIndices and now points into streamIndices: a draw with first
        // 30 and count 6 copies entries 30 to 35 and, if 900 are already joined, gets 900.
        // Resident draws have a count of 0 and add nothing.
        const std::size_t first = std::exchange(draw.indices.first, streamIndices.size());
        append(std::span(blendedIndices).subspan(first, draw.indices.count));
    }
    stream.Fill(vertices, streamIndices, GL_STREAM_DRAW);

    shaders.Begin(view, pixelsPerCanvasUnit);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    DrawOpaque();
    DrawBlended();
}

void MeshPass::AddSkinned(const SkinnedMeshRenderer& renderer, WorldContents& contents, const Viewpoint& view)
{
    const PreparedMesh& prepared = Prepared(renderer);
    bool seen = renderer.updateWhenOffscreen;
    joints.clear();
    for (std::size_t index = 0; index < prepared.mesh.bindPoses.size(); ++index) {
        const Object* bone = index < renderer.bones.size() ? renderer.bones[index].Get() : nullptr;
        joints.emplace_back(
            bone ? contents.BoneMatrix(*bone) * prepared.mesh.bindPoses[index] : contents.BoneMatrix(renderer.Owner()));
        // One bone in view is enough. The test is skipped once that is known, but the loop runs
        // on, since posing needs all the joints.
        seen = seen || view.Sees(prepared.boneBounds[index], joints.back().toWorld);
    }
    if (seen)
        AddStreamed(renderer, renderer.blendWeights, view);
}

void MeshPass::AddRigid(const MeshRenderer& renderer, const Mat4& toWorld, const Viewpoint& view)
{
    const PreparedMesh& prepared = Prepared(renderer);
    const auto* blendable = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    // A rigid mesh of 1501 vertices stays on the graphics card, one of 1500 is streamed. Without
    // instances, a mesh that can blend shapes is streamed at any size, because the blending
    // happens here on the processor.
    if (!renderer.instances.empty() || (!blendable && prepared.mesh.vertices.size() > MostStreamedVertices)) {
        AddResident(renderer, toWorld, view);
    } else if (view.Sees(prepared.bounds, toWorld)) {
        joints.assign(1, Joint(toWorld));
        AddStreamed(
            renderer, blendable ? std::span<const float>(blendable->blendWeights) : std::span<const float>(), view);
    }
}

void MeshPass::AddResident(const MeshRenderer& renderer, const Mat4& toWorld, const Viewpoint& view)
{
    static const std::vector<MeshRenderer::Instance> once(1);
    PreparedMesh& prepared = Prepared(renderer);
    std::vector<ToonInstance> seen;
    for (const MeshRenderer::Instance& instance : renderer.instances.empty() ? once : renderer.instances) {
        if (const Mat4 placed = toWorld * instance.transform; view.Sees(prepared.bounds, placed))
            seen.push_back({placed, instance.color});
    }

    for (std::size_t index = 0; !seen.empty() && index < prepared.parts.size(); ++index) {
        const PreparedMesh::Part& part = prepared.parts[index];
        const Material& material = MaterialOf(renderer, index);
        const gl::Range outline = OutlineOf(part, material, view);
        // Each part takes its own copy of the instances, as its material's colour and finish go
        // into them below.
        ResidentDraw draw{&prepared.Resident(), part.surface, outline, TextureOf(material), Mirrors(toWorld), seen};
        for (ToonInstance& instance : draw.instances) {
            instance.color = instance.color * material.color;
            instance.finish = FinishOf(material);
        }
        if (material.transparent)
            blendedDraws.push_back({view.DepthOf(toWorld * Vec4(prepared.bounds.center, 1)), 0, {}, std::move(draw)});
        else
            residentDraws.push_back(std::move(draw));
    }
}

void MeshPass::AddStreamed(const MeshRenderer& renderer, std::span<const float> blendWeights, const Viewpoint& view)
{
    const PreparedMesh& prepared = Prepared(renderer);
    // The first joint stands for the whole mesh here, so `joints` must not be empty.
    const bool mirrored = Mirrors(joints[0].toWorld);
    const auto jointOf = [this](std::size_t bone) -> const Joint& { return joints[std::min(bone, joints.size() - 1)]; };

    for (std::size_t partIndex = 0; partIndex < prepared.parts.size(); ++partIndex) {
        const PreparedMesh::Part& part = prepared.parts[partIndex];
        const Material& material = MaterialOf(renderer, partIndex);
        // May wrap below zero, and adding it wraps back: with 100 vertices streamed and a part
        // that starts at 200, index 205 becomes 105.
        const auto shift = std::uint32_t(vertices.size() - part.vertices.first);
        for (std::size_t index = part.vertices.first; index < part.vertices.first + part.vertices.count; ++index) {
            const Vertex vertex = Blended(prepared.mesh, index, blendWeights);
            const Joint& first = jointOf(vertex.bones[0]);
            Vec3 position = first.toWorld * Vec4(vertex.position, 1);
            Vec3 normal = first.normalToWorld * vertex.normal;
            if (vertex.secondWeight > 0) {
                const Joint& second = jointOf(vertex.bones[1]);
                position = Lerp(position, Vec3(second.toWorld * Vec4(vertex.position, 1)), vertex.secondWeight);
                normal = Lerp(normal, second.normalToWorld * vertex.normal, vertex.secondWeight);
            }
            vertices.push_back({position, normal, vertex.uv, gl::Pack(vertex.color * material.color),
                FinishOf(material) * Vec4(vertex.outline, 1, 1, vertex.outline * vertex.crease)});
        }

        // Read backwards, 0 1 2 becomes 2 1 0, which undoes the mirror's change of winding; the
        // whole stream is drawn with one front face.
        const auto copy = [&](gl::Range range, std::vector<std::uint32_t>& to) {
            for (std::size_t at = 0; at < range.count; ++at)
                to.push_back(prepared.indices[range.first + (mirrored ? range.count - 1 - at : at)] + shift);
        };
        if (material.transparent) {
            const float depth = view.DepthOf(joints[0].toWorld * Vec4(prepared.bounds.center, 1));
            blendedDraws.push_back({depth, TextureOf(material), {blendedIndices.size(), part.surface.count}, {}});
            copy(part.surface, blendedIndices);
        } else {
            copy(part.surface, surfaceIndices[TextureOf(material)]);
            copy(OutlineOf(part, material, view), outlineIndices);
        }
    }
}

void MeshPass::DrawOpaque()
{
    glDisable(GL_BLEND);
    stream.Bind(AsTheyAre);
    std::size_t first = 0;
    for (const auto& [texture, indices] : surfaceIndices) {
        shaders.UseSurface(texture, false);
        gl::DrawTriangles({first, indices.size()}, 1, stats);
        first += indices.size();
    }
    shaders.UseOutline();
    gl::DrawTriangles({first, outlineIndices.size()}, 1, stats);
    for (const ResidentDraw& draw : residentDraws)
        DrawResident(draw, false);
}

void MeshPass::DrawBlended()
{
    glEnable(GL_BLEND);
    // With depth writes off, blended surfaces cannot hide one another.
    glDepthMask(GL_FALSE);
    for (auto draw = blendedDraws.begin(); draw != blendedDraws.end();) {
        if (draw->resident) {
            DrawResident(*draw->resident, true);
            ++draw;
            continue;
        }
        const GLuint texture = draw->texture;
        // Neighbours with the same texture lie end to end in the stream and share a call: textures
        // 1, 1, 2, 1 take three. Merging across another texture or a resident draw would break the
        // depth order.
        gl::Range run{draw->indices.first, 0};
        for (; draw != blendedDraws.end() && !draw->resident && draw->texture == texture; ++draw)
            run.count += draw->indices.count;
        // A resident draw may have bound its own geometry in between.
        stream.Bind(AsTheyAre);
        shaders.UseSurface(texture, true);
        gl::DrawTriangles(run, 1, stats);
    }
}

void MeshPass::DrawResident(const ResidentDraw& draw, bool transparent)
{
    draw.geometry->Bind(draw.instances);
    // The prepared indices are shared, so a mirror is met by switching the front face rather than
    // by reversing them.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    shaders.UseSurface(draw.texture, transparent);
    gl::DrawTriangles(draw.surface, draw.instances.size(), stats);
    shaders.UseOutline();
    gl::DrawTriangles(draw.outline, draw.instances.size(), stats);
    glFrontFace(GL_CW);
}

PreparedMesh& MeshPass::Prepared(const MeshRenderer& renderer)
{
    const Mesh& mesh = renderer.mesh.Get();
    // Made on first use. Resident draws keep pointers into these entries, which stay valid as the
    // map grows.
    return meshes.try_emplace(&mesh, mesh).first->second;
}

GLuint MeshPass::TextureOf(const Material& material)
{
    if (!material.texture)
        return 0;
    auto found = textures.find(material.texture.Path());
    if (found == textures.end()) {
        const Svg svg(material.texture);
        const Bitmap bitmap = svg ? svg.Rasterise(int(std::min(svg.Size().x * TextureOversampling, WidestTexture)))
                                  : Bitmap{{1, 1}, {gl::Pack(colors::White)}};
        found = textures.emplace(material.texture.Path(), gl::MakeTexture(bitmap.size, bitmap.pixels.data())).first;
        // Works on the texture that MakeTexture left bound; the mipmaps must exist before the
        // filter uses them.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    return found->second;
}

} // namespace engine
