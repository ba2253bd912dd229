/*
 * Builds a figure's model: a child object that holds the skeleton, the animator and the skinned
 * garments bound to that skeleton's bones. The constructor adds the bare body, and callers then
 * add clothes through the `Wear` methods, which all end in `AddGarmentUnder`. That helper turns a
 * list of shape makers into one `FigurePart` with a material for each maker. A part is active as
 * soon as it is made, so pieces that must not show at first go through `Hidden`.
 */
#include "scenes/figure/FigureModel.h"

#include "engine/world/Animator.h"
#include "game/gym/looks/FigureOutfit.h"
#include "scenes/figure/meshes/Meshes.h"

namespace liftora {
namespace {

constexpr float ShadowRadius = 0.5f;
constexpr float SkinGloss = 0.22f;

FigurePart& Hidden(FigurePart& part)
{
    part.SetActive(false);
    return part;
}

} // namespace

MaterialRef FigureMaterial()
{
    return std::make_shared<Material>(Material{.creases = true});
}

// The members are initialised in the order of their declaration, so `skeleton` must stay ahead of
// `body`, whose `Wear` call already binds to the bones.
FigureModel::FigureModel(Object& parent, controllers::Shared controller)
    : root(parent.AddChild("Model"))
    , skeleton(rig::Skeleton::AddTo(root))
    , animator(root.Add<Animator>())
    , body(Wear("Body", {meshes::Body}))
{
    animator.controller = std::move(controller);
    body.materials[0]->gloss = SkinGloss;
    auto& physique = root.Add<Physique>();
    physique.skeleton = skeleton;
    physique.body = body;
    AddBlobShadow(BoneObject(rig::Root), ShadowRadius);
}

namespace {

FigurePart& AddGarmentUnder(Object& parent, const rig::Skeleton& skeleton, const std::string& name,
    const std::string& garment, std::vector<ShapeMaker> parts, const Sprite& texture)
{
    // The count is taken before the next line moves `parts` away.
    const int partCount = int(parts.size());
    const auto make = [parts = std::move(parts)](Detail detail) { return MakeGarment(parts, detail); };
    FigurePart& part = FigurePart::AddTo(parent, name, "figure " + garment, make, partCount);
    std::ranges::generate(part.materials, FigureMaterial);
    part.bones = skeleton.bones;
    part.rootBone = skeleton.bones[rig::Root];
    // Only the last maker's material gets the texture: of the hat's button and cap, the cap has
    // it. `parts` must not be empty, or there is no last material.
    part.materials.back()->texture = texture;
    return part;
}

} // namespace

FigurePart& AddGarment(
    const rig::Skeleton& skeleton, const std::string& name, std::vector<ShapeMaker> parts, const Sprite& texture)
{
    return AddGarmentUnder(skeleton.Owner(), skeleton, name, name, std::move(parts), texture);
}

FigurePart& FigureModel::Wear(const std::string& name, std::vector<ShapeMaker> parts, const Sprite& texture) const
{
    return AddGarment(skeleton, name, std::move(parts), texture);
}

FigurePart& FigureModel::WearUnder(
    Object& parent, const std::string& name, const std::string& garment, std::vector<ShapeMaker> parts) const
{
    return AddGarmentUnder(parent, skeleton, name, garment, std::move(parts), {});
}

FigurePart& FigureModel::WearHair(int model, const Sprite& texture) const
{
    const ShapeMaker make = [model](const Build& build) { return meshes::Hair(build, model); };
    return Wear(fmt::format("Hair_{:02}", model + 1), {make}, texture);
}

void FigureModel::AddWardrobe(FigureOutfit& outfit) const
{
    // The entry at index n is model n, though the objects are named from 1: model 0 is "Hair_01".
    for (int model = 0; model < meshes::HairModels; ++model)
        outfit.hair.emplace_back(Hidden(WearHair(model)).Owner());
    for (int model = 0; model < meshes::BeardModels; ++model) {
        const ShapeMaker make = [model](const Build& build) { return meshes::Beard(build, model); };
        outfit.beard.emplace_back(Hidden(Wear(fmt::format("Beard_{:02}", model + 1), {make})).Owner());
    }
    outfit.bodyMesh = body;
    outfit.pantMesh = Wear("pantMesh", {meshes::Shorts});
    outfit.shoeMesh = Wear("shoeMesh", {meshes::Sneakers});
    // The shoes take over the very materials of the shorts, not copies, so a texture set on one
    // shows on both.
    outfit.shoeMesh->materials = outfit.pantMesh->materials;
    outfit.pantMeshNew = Hidden(Wear("pantMeshNew", {meshes::Trunks}));
    outfit.shoeMeshNew = Hidden(Wear("shoeMeshNew", {meshes::HighTops}));
    outfit.gloveMesh = Hidden(Wear("gloveMesh", {meshes::TrainingGloves}));
    outfit.hatMesh = Hidden(Wear("objHat", {meshes::CapButton, meshes::Cap}));
    outfit.objHat = outfit.hatMesh->Owner();
    outfit.headphoneMesh = Hidden(Wear("objHeadphone", {meshes::Headphones}));
    outfit.objHeadphone = outfit.headphoneMesh->Owner();
}

} // namespace liftora
