#pragma once

#include "game/Engine.h"

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

/// Makes a part of the crowd applaud each hit and rejoice or groan at the end, each time in a way of its own.
class AudienceController : public Component {
public:
    // How many variants each animation has.
    static constexpr int idleTypes = 4;
    static constexpr int cheerTypes = 6;
    static constexpr int applauseTypes = 8;
    static constexpr int victoryTypes = 12;
    static constexpr int defeatTypes = 4;

    Ref<Animator> anim;

    /// Fires a trigger at a random speed, and draws the idling that will follow.
    void SetTrigger(int hash, int hashSpeed);
    void OnTurnStartHandle();
    /// Shows one of its children, leaving the last as it is.
    void RandomAudience();

private:
    struct Reaction;

    void OnEnable() override;
    void React(const Reaction& reaction);
    void DrawIdling();
};

} // namespace liftora
