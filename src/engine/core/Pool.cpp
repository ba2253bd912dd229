/*
 * Keeps a list of inactive copies for each template path, parked under a shelf object, and moves
 * them between it and the live tree. Spawn takes the last idle copy, making one if there is none,
 * and Recycle returns it.
 */
#include "engine/core/Pool.h"

#include "engine/core/PerRun.h"

#include <map>

namespace engine {

namespace {

/// Marks a pool's copy and remembers how its template left it.
struct Pooled final : Component {
    std::string source;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool idle = true;
};

PerRun<std::map<std::string, std::vector<Ref<Pooled>>>> idleCopies;
Ref<Object> shelf;

Object& Shelf()
{
    if (!shelf || shelf->IsDestroying()) {
        shelf = Scenes::Create("Pools");
        shelf->SetActive(false);
    }
    return *shelf;
}

std::vector<Ref<Pooled>>& IdleCopies(const Template& source, int atLeast)
{
    auto& idle = (*idleCopies)[source.Path()];
    // Copies can die while they wait, so dead and doomed ones are dropped before counting.
    std::erase_if(idle, [](const Ref<Pooled>& copy) { return !copy || copy->Owner().IsDestroying(); });
    while (int(idle.size()) < atLeast) {
        Object& object = source.Create(Shelf());
        auto& copy = object.Add<Pooled>();
        copy.source = source.Path();
        copy.position = object.LocalPosition();
        copy.rotation = object.LocalRotation();
        copy.scale = object.LocalScale();
        idle.emplace_back(copy);
    }
    return idle;
}

} // namespace

void Pool::Prepare(const Template& source, int count)
{
    IdleCopies(source, count);
}

Object& Pool::Spawn(const Template& source, Object& parent)
{
    auto& idle = IdleCopies(source, 1);
    Pooled& copy = *idle.back();
    idle.pop_back();
    copy.idle = false;

    Object& object = copy.Owner();
    // A fresh copy is inactive only because of the shelf; its own switch is still on. Turning that
    // off keeps it from waking under the new parent before its transform is restored.
    object.SetActive(false);
    object.SetParent(parent, false);
    object.SetLocalPosition(copy.position);
    object.SetLocalRotation(copy.rotation);
    object.SetLocalScale(copy.scale);
    object.SetActive(true);
    return object;
}

void Pool::Recycle(Object& object)
{
    auto* copy = object.Get<Pooled>();
    if (!copy) {
        object.Destroy();
    } else if (!std::exchange(copy->idle, true) && !object.IsDestroying()) {
        // The exchange lets a copy through once per spawn; listed twice, it could be handed to two
        // users.
        object.SetActive(false);
        object.SetParent(Shelf(), false);
        (*idleCopies)[copy->source].emplace_back(copy);
    }
}

} // namespace engine
