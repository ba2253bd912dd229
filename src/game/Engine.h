#pragma once

// The engine's everyday headers, and its names within `liftora`.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/device/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace liftora {
using namespace engine;
} // namespace liftora
