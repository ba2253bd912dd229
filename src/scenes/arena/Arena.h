#pragma once

#include "engine/world/Animator.h"
#include "game/Engine.h"

namespace liftora {

/// A ring in a hall full of spectators, furnished all round. The canvas is at y = 0, centred on the origin; a main
/// camera anywhere within 7 units of it has a clear view, as the ropes between it and the fighters hide themselves.
struct Arena {
    static constexpr int Count = 3;

    /// From the humblest, 0, to the grandest; further numbers start again. Builds it into `root`.
    static Arena Build(Object& root, int stage);

    /// Each of these moves a share of the crowd. They know the triggers and states "Cheer", "Applause", "Victory" and
    /// "Defeat" with their "...Type" and "...Speed", and the states "Clapping", "Raylling" and "Cheering".
    std::vector<Ref<Animator>> crowdLeaders;
};

} // namespace liftora
