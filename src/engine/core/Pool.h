#pragma once

#include "engine/core/Template.h"

namespace engine {

/// Reuses the objects of a template. Idle copies wait, inactive, in the active scene and go with it.
class Pool {
public:
    /// Makes idle copies until there are `count`.
    static void Prepare(const Template& source, int count);
    /// An active copy under `parent`, with the local position, rotation and scale that its template gave it.
    static Object& Spawn(const Template& source, Object& parent);
    template <class T>
    static T& Spawn(const Template& source, Object& parent)
    {
        return Spawn(source, parent).Require<T>();
    }
    /// Gives a copy back; doing so twice is harmless. An object that no pool made is destroyed.
    static void Recycle(Object& object);
};

} // namespace engine
