#pragma once

#include "game/data/assets/SkinAsset.h"
#include "scenes/kit/Kit.h"

/// The people and the scenery of the opening story.
namespace liftora::story {

/// The fallen champion, who opens the gym.
Skin TylonLook();
/// Who took his belt: the last opponent of the last tournament.
Skin EddieLook();
/// The first customer.
Skin MarcoLook();

enum class Mood { Happy, Fierce, Laughing, Sad, Dazed, Amazed, Shy, Straining };
enum class Stance { Standing, Slumped, Punching, Reeling, Cheering, Flexing, Waving, Pointing, Lifting, OnGuard };

struct Actor {
    Skin look;
    float muscle = 1; ///< From 0, scrawny, to 1.
    std::uint32_t shorts = 0;
    std::uint32_t gloves = 0; ///< 0 for bare hands.
};

/// A whole figure in a square of `size`, centred on (x, y). It acts towards the right unless it is `mirrored`.
Object& AddActor(Object& parent, const Actor& actor, Stance stance, Mood mood, Vec3 xyAndSize, bool mirrored = false);

/// The square pictures under "story/": "ring", "street", "shabby_gym", "new_gym", "inside", "belt" and "lease".
void DefineScenery();

} // namespace liftora::story
