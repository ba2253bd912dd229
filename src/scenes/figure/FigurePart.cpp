/*
 * Draws skinned pieces either one by one or merged. A `FigurePart` that is enabled looks for a
 * `FigureBatch` above it: without one it makes its own detailed mesh, with one it joins the batch.
 * Joining and leaving only mark the batch as changed, and its next `LateUpdate` gathers the parts
 * into a single keyed `MeshSource`, whose maker runs `Append` for each of them. `Physique`
 * separately passes the body's muscle weight on to the skeleton.
 */
#include "scenes/figure/FigurePart.h"

#include "scenes/figure/Palette.h"

#include <algorithm>

namespace liftora {
namespace {

constexpr float FullWeight = 100;

/// What a batch needs of one part, in a form that can wait until the mesh is first drawn.
struct Ingredient {
    MeshSource mesh;
    float muscle;
    std::vector<Palette> palettes; ///< By mesh part.
    std::vector<int> bones; ///< The skeleton's index of each of the part's bones.
};

// Each position goes through the space of the vertex's first bone: the part's bind pose takes it
// in, and the rest position of the matching skeleton bone takes it out again. The merged mesh can
// then use the rig's bind poses. The bind pose must be looked up before the bone indices are
// overwritten with the skeleton's.
void Append(Mesh& whole, const Ingredient& ingredient)
{
    const Mesh& mesh = ingredient.mesh.Get();
    const auto base = std::uint32_t(whole.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex vertex = mesh.vertices[i];
        if (!mesh.blendShapes.empty()) {
            vertex.position += mesh.blendShapes[0].positions[i] * ingredient.muscle;
            vertex.normal = glm::normalize(vertex.normal + mesh.blendShapes[0].normals[i] * ingredient.muscle);
        }
        const Vec3 inBone(mesh.bindPoses.at(vertex.bones[0]) * Vec4(vertex.position, 1));
        for (std::uint8_t& bone : vertex.bones)
            bone = std::uint8_t(bone < ingredient.bones.size() ? ingredient.bones[bone] : rig::Root);
        vertex.position = inBone + rig::RestPosition(rig::Bone(vertex.bones[0]));
        whole.vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // Counts the part starts at or before index i: with a single start at 300, index 299
        // belongs to part 0 and index 300 to part 1.
        const auto part = std::ranges::upper_bound(mesh.partStarts, i) - mesh.partStarts.begin();
        const Vertex& source = mesh.vertices[mesh.indices[i]];
        // The tint starts from the source colour, so a vertex that several triangles share is not
        // tinted twice.
        whole.vertices[base + mesh.indices[i]].color = source.color * ingredient.palettes.at(part).At(source.uv);
        whole.indices.push_back(base + mesh.indices[i]);
    }
}

Mesh PressedUnderHat(Mesh hair)
{
    constexpr float BrimBottom = 1.84f, BrimMiddle = 1.9f, CrownRadius = 0.28f;
    for (Vertex& vertex : hair.vertices) {
        if (vertex.position.y < BrimBottom)
            continue;
        const Vec2 out(vertex.position.x, vertex.position.z - rig::HeadCenter.z);
        // A vertex 0.35 out from the head's centre is scaled by 0.28 / 0.35 = 0.8 onto the crown's
        // radius. Inside the radius the factor is 1, even at the centre, where the length is 0.
        const Vec2 kept = out * (CrownRadius / std::max(glm::length(out), CrownRadius));
        vertex.position = {kept.x, std::min(vertex.position.y, BrimMiddle), kept.y + rig::HeadCenter.z};
    }
    return hair;
}

} // namespace

FigurePart& FigurePart::AddTo(Object& parent, std::string name, std::string key, Maker make, int materialCount)
{
    Object& object = parent.AddChild(std::move(name));
    // The object is inactive while it is set up, because `OnEnable` may call `MeshFor`, which
    // needs `key` and `make`.
    object.SetActive(false);
    auto& part = object.Add<FigurePart>();
    part.key = std::move(key);
    part.make = std::move(make);
    for (int i = 0; i < materialCount; ++i)
        part.materials.push_back(std::make_shared<Material>());
    object.SetActive(true);
    return part;
}

MeshSource FigurePart::MeshFor(Detail detail) const
{
    const std::string name = key + (detail == Detail::High ? " high" : " low");
    if (isUnderHat)
        return {name + " pressed", [make = make, detail] { return PressedUnderHat(make(detail)); }};
    return {name, [make = make, detail] { return make(detail); }};
}

void FigurePart::SetUnderHat(bool isUnder)
{
    isUnderHat = isUnder;
    mesh = MeshFor(Detail::High);
}

// A mesh that is already there is kept, so hair pressed by `SetUnderHat` stays pressed when it is
// hidden and shown again.
void FigurePart::OnEnable()
{
    batch = Owner().FindInParents<FigureBatch>();
    if (batch)
        batch->Join(*this);
    else if (!mesh)
        mesh = MeshFor(Detail::High);
}

void FigurePart::OnDisable()
{
    if (batch)
        batch->Leave(*this);
}

FigureBatch& FigureBatch::AddTo(Object& object, const rig::Skeleton& skeleton, Detail detail)
{
    auto& batch = object.Add<FigureBatch>();
    batch.detail = detail;
    batch.bones = skeleton.bones;
    batch.rootBone = skeleton.bones[rig::Root];
    return batch;
}

void FigureBatch::Join(FigurePart& part)
{
    parts.emplace_back(part);
    changed = true;
}

void FigureBatch::Leave(FigurePart& part)
{
    std::erase(parts, Ref<FigurePart>(part));
    changed = true;
}

void FigureBatch::LateUpdate()
{
    if (!std::exchange(changed, false))
        return;

    // Sorting keeps the order of joining out of the key, so figures dressed alike can share a
    // mesh. Weights and texture paths go into the key because both are baked into the vertices.
    std::ranges::sort(parts, {}, [](const Ref<FigurePart>& part) { return std::string_view(part->Key()); });
    std::string key = detail == Detail::High ? "high batch" : "low batch";
    std::vector<Ingredient> ingredients;
    for (const Ref<FigurePart>& part : parts) {
        Ingredient ingredient{part->MeshFor(detail), part->blendWeights[0] / FullWeight};
        key += fmt::format("|{} {}", part->Key(), part->blendWeights[0]);
        for (const MaterialRef& material : part->materials) {
            ingredient.palettes.push_back(Palette::Of(material->texture));
            key += material->texture.Path();
        }
        // A bone that the skeleton lacks is "found" at the end, at `BoneCount`, and the remainder
        // turns that into 0, the root.
        for (const Ref<Object>& bone : part->bones)
            ingredient.bones.push_back(int(std::ranges::find(bones, bone) - bones.begin()) % rig::BoneCount);
        ingredients.push_back(std::move(ingredient));
    }

    mesh = parts.empty() ? MeshSource() : MeshSource(key, [ingredients = std::move(ingredients)] {
        Mesh whole;
        whole.bindPoses = rig::BindPoses();
        for (const Ingredient& ingredient : ingredients)
            Append(whole, ingredient);
        return whole;
    });
}

void Physique::LateUpdate()
{
    // `shownWeight` starts at -1, which no weight from 0 to 100 equals, so the first update sets
    // the build. A weight of 50 is passed on as 0.5.
    if (std::exchange(shownWeight, body->blendWeights[0]) != body->blendWeights[0])
        skeleton->SetBuild(shownWeight / FullWeight);
}

} // namespace liftora
