#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Puts skinned clothing that comes with a skeleton of its own onto an avatar's skeleton.
class Stitcher {
public:
    /// A new child of `avatar` that holds a copy of each skinned mesh in `clothing`, bound to the avatar's bones of the
    /// same names. A bone that the avatar lacks is a fault, and that part follows the avatar itself.
    static Object& Stitch(Object& clothing, Object& avatar);
};

} // namespace engine
