#pragma once

#include "scenes/figure/clips/Controllers.h"
#include "scenes/figure/meshes/Build.h"

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

class FigureOutfit;

/// A new material for a figure, which inks the edges of a limb that lies across the body as well as the outline.
MaterialRef FigureMaterial();

/// A garment on the skeleton, with one material for each maker. Garments of the same name share their meshes.
FigurePart& AddGarment(
    const rig::Skeleton& skeleton, const std::string& name, std::vector<ShapeMaker> parts, const Sprite& texture);

/// A figure being built: a child "Model" with the skeleton, its animator and the bare body, to which garments are
/// added.
class FigureModel {
public:
    FigureModel(Object& parent, controllers::Shared controller);

    FigurePart& Wear(const std::string& name, std::vector<ShapeMaker> parts, const Sprite& texture = {}) const;
    FigurePart& WearHair(int model, const Sprite& texture = {}) const;
    /// A garment under `parent` in place of the skeleton, named `name`, sharing its meshes with the garments named
    /// `garment`.
    FigurePart& WearUnder(
        Object& parent, const std::string& name, const std::string& garment, std::vector<ShapeMaker> parts) const;
    /// Adds everything that a customer can wear, hidden but for shorts and shoes, and wires it into `outfit`.
    void AddWardrobe(FigureOutfit& outfit) const;
    Object& BoneObject(rig::Bone bone) const { return *skeleton.bones[bone]; }

    Object& root;
    rig::Skeleton& skeleton;
    Animator& animator;
    FigurePart& body;
};

} // namespace liftora
