/*
 * Gathers the limbs and listens to each one's collisions, then plays a random cheer at a random
 * pace. The first touch by an object on the dead layer hands the whole body from the animator to
 * physics.
 */
#include "game/battle/arena/RandomAnimKhanGia.h"

#include "engine/world/Animator.h"
#include "engine/world/Ragdoll.h"
#include "game/battle/fighters/CharacterInBattle.h"

namespace liftora {

void RandomAnimKhanGia::Start()
{
    static constexpr std::array Cheers{"Clapping", "Raylling", "Cheering"};

    for (RigidBody* limb : Owner().AllInChildren<RigidBody>()) {
        rig.push_back(limb);
        limb->collided.Add(this, &RandomAnimKhanGia::OnCollision);
    }
    anim = Owner().FindInChildren<Animator>();
    anim->speed = Random::Range(0.8f, 1.2f);
    anim->Play(Random::Pick(Cheers));
    // Bodies are not kinematic by default, so without this the spectator would collapse at once.
    SetKinematic(true);
}

void RandomAnimKhanGia::OnCollision(Object& other)
{
    if (other.Layer() != CharacterInBattle::DEAD_LAYER)
        return;
    // The animator goes first, or it would keep posing the limbs that are now falling. All of them
    // are released, not just the one hit.
    anim->SetEnabled(false);
    SetKinematic(false);
}

void RandomAnimKhanGia::SetKinematic(bool kinematic)
{
    for (const Ref<RigidBody>& limb : rig)
        limb->isKinematic = kinematic;
}

} // namespace liftora
