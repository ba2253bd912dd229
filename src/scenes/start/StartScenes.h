#pragma once

#include "game/Engine.h"

namespace liftora {

class UILoadGame;

/// The first scene, the splash scene and the toast.
void RegisterStartScenes();

/// Adds to a scene the hidden loading panel that covers the way to and from a fight, on a canvas of its own.
UILoadGame& AddLoadingPanel(Object& root);

} // namespace liftora
