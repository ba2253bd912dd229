#pragma once

#include "game/Engine.h"

namespace liftora {

/// Adds the managers that live for the whole run. Each keeps its own object across scene loads.
void AddLongLivedManagers(Object& root);
/// The ones that talk to the outside. They start with the splash, which stays long enough to hear their answers.
void AddServiceManagers(Object& root);

} // namespace liftora
