/*
 * Walks the active objects from the scene roots, posing running animators on the way and listing
 * what can be drawn with its world matrix. Gather empties the lists and the bone cache first, so
 * BoneMatrix must be called after it to follow the new poses.
 */
#include "desktop/render/WorldContents.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/world/Animator.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

void WorldContents::Gather()
{
    meshes.clear();
    particleSystems.clear();
    labels.clear();
    bones.clear();
    for (Object* root : Scenes::World().Children())
        Visit(*root, Mat4(1), false);
}

const Mat4& WorldContents::BoneMatrix(const Object& bone)
{
    if (const auto found = bones.find(&bone); found != bones.end())
        return found->second;
    // Climbs to the root or the nearest cached parent, caching every step on the way back.
    const Mat4 matrix = bone.Parent() ? BoneMatrix(*bone.Parent()) * bone.LocalMatrix() : bone.LocalMatrix();
    return bones.emplace(&bone, matrix).first->second;
}

void WorldContents::Visit(Object& object, const Mat4& parentToWorld, bool inInterface)
{
    if (!object.IsActive())
        return;
    // Comes before any matrix is read here or below, so the pose shows in this frame.
    if (auto* animator = object.Get<Animator>(); animator && animator->IsRunning())
        animator->Pose();
    inInterface = inInterface || object.Get<Canvas>();

    // Nothing under a canvas is listed, so its matrix is not needed; the walk goes on there for
    // the animators' sake.
    const Mat4 toWorld = inInterface ? parentToWorld : parentToWorld * object.LocalMatrix();
    for (const auto& component : object.Components()) {
        if (inInterface || !component->IsRunning())
            continue;
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get()))
            meshes.push_back({renderer, toWorld});
        else if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
            particleSystems.push_back({system, toWorld});
        else if (auto* label = dynamic_cast<Label*>(component.get()))
            labels.push_back({label, toWorld});
    }
    for (Object* child : object.Children())
        Visit(*child, toWorld, inInterface);
}

} // namespace engine
