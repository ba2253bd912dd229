#pragma once

// Components that put an effect away by themselves, on game time.

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace liftora {

/// Deactivates its object, or gives it back to its pool, a while after each enabling.
class AutoHide : public Component {
public:
    float timeAutoHide = 1;
    bool isRecycle = false;

protected:
    void OnEnable() override { After(timeAutoHide, &AutoHide::PutAway); }
    /// A wait left over from the last use would cut the next one short.
    void OnDisable() override { CancelDelayedCalls(); }
    void PutAway();
};

/// Deactivates its object after two seconds.
class offPool : public AutoHide {
public:
    offPool() { timeAutoHide = 2; }
};

/// Gives its object back to its pool after a while, or sooner when its particles have all died.
class ParticleSystemAutoRecycle : public Component {
public:
    float timeDelayRecycle = 1.5f;

private:
    void OnEnable() override;
    void OnDisable() override { CancelDelayedCalls(); }
};

/// Draws a burst of particles in to a target, then gives its object back to its pool.
class MoveParticle : public Component {
public:
    Ref<ParticleSystem> particleSystem;
    Ref<Object> target;

    void MoveTarget() { StartRoutine(Implode()); }

private:
    Routine Implode();
};

} // namespace liftora
