#pragma once

#include "engine/world/MeshRenderer.h"
#include "scenes/figure/Skeleton.h"

namespace liftora {

/// How finely a figure is modelled: the background's figures get a quarter of the triangles.
enum class Detail { Low, High };

class FigureBatch;

/// One skinned piece of a figure or of its machine. It draws itself in full detail, unless there is a `FigureBatch`
/// above it, which then draws it together with the other pieces.
class FigurePart : public SkinnedMeshRenderer {
public:
    using Maker = std::function<Mesh(Detail)>;

    /// Parts with the same key share their meshes.
    static FigurePart& AddTo(Object& parent, std::string name, std::string key, Maker make, int materialCount = 1);

    const std::string& Key() const { return key; }
    MeshSource MeshFor(Detail detail) const;
    /// Presses what stands above the brim of a hat in under it, or lets it spring back. Not for a part in a batch.
    void SetUnderHat(bool isUnder);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string key;
    Maker make;
    bool isUnderHat = false;
    Ref<FigureBatch> batch;
};

/// Draws every shown `FigurePart` below it as one mesh, with palettes and muscles baked in, which is what lets a room
/// full of champions stay within its draw calls. It looks at the parts again whenever one is shown or hidden.
class FigureBatch : public SkinnedMeshRenderer {
public:
    static FigureBatch& AddTo(Object& object, const rig::Skeleton& skeleton, Detail detail);

    void Join(FigurePart& part);
    void Leave(FigurePart& part);

private:
    void LateUpdate() override;

    std::vector<Ref<FigurePart>> parts;
    Detail detail = Detail::Low;
    bool changed = false;
};

/// Keeps the skeleton's shoulders as wide as the body's muscle blend shape.
class Physique : public Component {
public:
    Ref<rig::Skeleton> skeleton;
    Ref<SkinnedMeshRenderer> body;

private:
    void LateUpdate() override;

    float shownWeight = -1;
};

} // namespace liftora
