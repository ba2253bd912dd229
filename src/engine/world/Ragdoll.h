#pragma once

#include "engine/core/Object.h"

namespace engine {

/// One limb of a rag doll: a rod from its object's origin to a weight at `center`. While kinematic it is left to
/// animation. Otherwise it falls to the floor, hanging from its origin when an ancestor is a rigid body too.
class RigidBody : public Component {
public:
    bool isKinematic = false;
    Vec3 center{0, 0.3f, 0}; ///< Local; not zero.
    float radius = 0.15f; ///< Of the weight, in the world.
    float floorHeight = 0; ///< In the world.
    /// Raised with the object of a collider that has begun to touch the weight.
    Signal<Object&> collided;

    Vec3 WorldCenter() const { return Owner().ToWorld(center); }

private:
    friend class SphereCollider;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    /// Where a point goes that was at `before` one step ago; it moves `before` on.
    Vec3 Fall(Vec3 now, Vec3& before, float height) const;

    Vec3 lastOrigin{0}, lastCenter{0};
    Vec3 push{0}; ///< The speed that the weight starts its fall with.
    bool falling = false;
};

/// A ball that tells the rigid bodies it runs into, and knocks them away from itself.
class SphereCollider : public Component {
public:
    Vec3 center{0}; ///< Local.
    float radius = 0.5f; ///< In the world.

private:
    void FixedUpdate() override;

    std::vector<Ref<RigidBody>> touching;
};

} // namespace engine
