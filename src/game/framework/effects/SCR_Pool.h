#pragma once

#include "game/Engine.h"
#include "game/framework/util/Singleton.h"

#include <vector>

namespace liftora {

/// A pool by template in which a copy is free again as soon as anything deactivates it. It never shrinks.
class SCR_Pool {
public:
    /// A free copy, made active.
    static Object& GetFreeObject(const Template& source);
    /// The living copies, active or not.
    static std::vector<Ref<Object>>& GetObjectList(const Template& source);
    /// Also moves them to the top of the active scene.
    static void DeactivateAllObject();
    /// Forgets the copies, without destroying them.
    static void Flush();
};

/// The engine's pool as a long-lived component, for scenes that want one to be bound to.
class SmartPool : public Singleton<SmartPool> {
public:
    Object& Spawn(const Template& source) { return Pool::Spawn(source, Scenes::ActiveRoot()); }
    void Despawn(Object& copy) { Pool::Recycle(copy); }
};

} // namespace liftora
