/*
 * Rebuilds each skinned renderer of the clothing under one new child of the avatar, with every
 * bone reference swapped for the avatar's bone of that name.
 */
#include "engine/world/Stitcher.h"

#include "engine/core/Log.h"
#include "engine/world/MeshRenderer.h"

namespace engine {

Object& Stitcher::Stitch(Object& clothing, Object& avatar)
{
    const auto twinOf = [&](const Ref<Object>& bone) -> Ref<Object> {
        // An empty reference also falls back to the avatar, but logs no fault.
        if (!bone)
            return avatar;
        if (Object* twin = avatar.Find(bone->Name()))
            return twin;
        Log::Fault("{} has no bone {} for {}", avatar.Name(), bone->Name(), clothing.Name());
        return avatar;
    };

    Object& stitched = avatar.AddChild(clothing.Name());
    for (const SkinnedMeshRenderer* source : clothing.AllInChildren<SkinnedMeshRenderer>()) {
        auto& copy = stitched.Add<SkinnedMeshRenderer>();
        copy.mesh = source->mesh;
        copy.materials = source->materials;
        copy.blendWeights = source->blendWeights;
        copy.rootBone = twinOf(source->rootBone);
        // Blend weights refer to bones by index, so a missing bone still needs an entry to keep
        // the later ones in place.
        for (const Ref<Object>& bone : source->bones)
            copy.bones.push_back(twinOf(bone));
    }
    return stitched;
}

} // namespace engine
