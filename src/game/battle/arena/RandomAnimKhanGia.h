#pragma once

#include "game/Engine.h"

namespace engine {
class Animator;
class RigidBody;
} // namespace engine

namespace liftora {

/// A spectator at the ringside. He cheers in a way of his own until a falling fighter hits him, and then drops like
/// a rag doll.
class RandomAnimKhanGia : public Component {
    void Start() override;
    void OnCollision(Object& other);
    void SetKinematic(bool kinematic);

    Ref<Animator> anim;
    std::vector<Ref<RigidBody>> rig;
};

} // namespace liftora
