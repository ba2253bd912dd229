/*
 * Puts effects away after a delay or once their particles are done, by deactivating them or
 * returning them to their pool.
 */
#include "game/framework/effects/AutoHide.h"

#include "engine/world/ParticleSystem.h"

namespace liftora {

void AutoHide::PutAway()
{
    if (isRecycle)
        Pool::Recycle(Owner());
    else
        SetActive(false);
}

void ParticleSystemAutoRecycle::OnEnable()
{
    const auto recycle = [this] { Pool::Recycle(Owner()); };
    After(timeDelayRecycle, recycle);
    // Whichever comes first recycles the object; OnDisable then cancels a timer still waiting.
    if (auto* particles = Owner().Get<ParticleSystem>())
        Subscribe(particles->stopped, recycle);
}

Routine MoveParticle::Implode()
{
    constexpr float SpreadTime = 0.5f; ///< Real time.
    constexpr float PullPerFrame = 0.2f;
    constexpr float LastPull = 7;

    if (!particleSystem->IsPlaying())
        particleSystem->Play();
    co_await RealSeconds(SpreadTime);
    particleSystem->Stop();
    // The pull reaches 7 after about 35 frames. The loop ends early if the target goes, and the
    // object is recycled either way.
    for (float pull = 0; pull < LastPull && target; pull += PullPerFrame) {
        // Worked out anew each frame, so a moving target is followed.
        const Vec3 goal = particleSystem->Owner().ToLocal(target->Position());
        for (Particle& particle : particleSystem->Particles())
            particle.position = Lerp(particle.position, goal, pull * Time::Delta());
        co_await NextFrame();
    }
    Pool::Recycle(Owner());
}

} // namespace liftora
