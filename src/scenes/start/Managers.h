#pragma once

#include "game/Engine.h"

namespace liftora {

/// Adds the managers that live for the whole run. Each keeps its own object across scene loads.
void AddLongLivedManagers(Object& root);

} // namespace liftora
