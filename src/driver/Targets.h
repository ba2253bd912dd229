#pragma once

#include "game/Engine.h"

namespace liftora {

/// The active objects that a target's last step matches, in tree order; with an index on that step, only that one.
std::vector<Object*> MatchTarget(std::string_view target);
/// A readable target whose first match is `object`, which must be active.
std::string TargetOf(Object& object);

} // namespace liftora
