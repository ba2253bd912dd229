#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace engine {

/// Calls `action` once on the main thread after `seconds` of real time, unless the task is stopped first. It belongs
/// to no scene, so plain classes can use it.
Task StartTimer(float seconds, Action action);

} // namespace engine
