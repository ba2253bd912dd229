/*
 * Moves falling limbs without storing a velocity: each physics step infers it from how far a point
 * has moved since the last one. Enabled bodies register in `runningBodies`, which colliders search
 * for new contacts. A contact stores a push before it raises `collided`, so a body that a listener
 * then releases from animation begins its fall with that push.
 */
#include "engine/world/Ragdoll.h"

#include "engine/core/PerRun.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float SpeedKeptInAir = 0.98f;
constexpr float SpeedKeptOnFloor = 0.6f;
constexpr float KnockSpeed = 2.5f;
constexpr float Tiny = 1e-5f;

PerRun<std::vector<Ref<RigidBody>>> runningBodies;

Vec3 DirectionOf(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0, 0, 1);
}

} // namespace

void RigidBody::OnEnable()
{
    runningBodies->emplace_back(this);
}

void RigidBody::OnDisable()
{
    std::erase(*runningBodies, Ref<RigidBody>(this));
    falling = false;
}

void RigidBody::FixedUpdate()
{
    // Clearing the flag makes the next release start from the animated pose, not from old
    // positions.
    if (isKinematic) {
        falling = false;
        return;
    }

    Object& limb = Owner();
    const Vec3 origin = limb.Position();
    const Vec3 weight = WorldCenter();
    if (!falling) {
        lastOrigin = origin;
        // An invented last position gives the first step its speed: a push of 2.5 with a step of
        // 0.02 puts it 0.05 behind.
        lastCenter = weight - push * Time::PhysicsStep;
        falling = true;
    }

    const bool hangs = limb.Parent()->FindInParents<RigidBody>() != nullptr;
    const Vec3 nextOrigin = hangs ? origin : Fall(origin, lastOrigin, floorHeight);
    const Vec3 nextWeight = Fall(weight, lastCenter, floorHeight + radius);
    limb.SetPosition(nextOrigin);
    // Only the direction to the fallen weight is used, so the rod keeps its length.
    const Quat turn(DirectionOf(weight - origin), DirectionOf(nextWeight - nextOrigin));
    limb.SetRotation(glm::normalize(turn * limb.Rotation()));
}

Vec3 RigidBody::Fall(Vec3 now, Vec3& before, float height) const
{
    // A point clamped to the floor sits at `height` itself and so gets the stronger floor drag.
    const float kept = now.y > height + Tiny ? SpeedKeptInAir : SpeedKeptOnFloor;
    Vec3 next = now + (now - before) * kept;
    next.y = std::max(height, next.y - Gravity * Time::PhysicsStep * Time::PhysicsStep);
    before = now;
    return next;
}

void SphereCollider::FixedUpdate()
{
    const Vec3 middle = Owner().ToWorld(center);
    const auto touches = [&](const Ref<RigidBody>& body) {
        return body && glm::distance(body->WorldCenter(), middle) <= radius + body->radius;
    };
    // A body that has left is forgotten, so that its next contact is reported again.
    std::erase_if(touching, [&](const Ref<RigidBody>& body) { return !touches(body); });

    // By index, because a listener may switch bodies on or off.
    for (std::size_t i = 0; i < runningBodies->size(); ++i) {
        // A copy, since a listener may make the vector grow and move its elements.
        const Ref<RigidBody> body = (*runningBodies)[i];
        if (!touches(body) || body->Owner().IsInside(Owner()) || std::ranges::find(touching, body) != touching.end())
            continue;
        touching.push_back(body);
        body->push = DirectionOf(body->WorldCenter() - middle) * KnockSpeed;
        body->collided(Owner());
    }
}

} // namespace engine
