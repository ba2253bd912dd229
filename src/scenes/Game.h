#pragma once

#include "game/Engine.h"

namespace liftora {

/// Registers every scene and template with the application and opens the first scene. Throws, with the file and the
/// field, when an asset is unusable.
void LaunchGame(Application& application);

} // namespace liftora
