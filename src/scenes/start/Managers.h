#pragma once

#include "game/Engine.h"

#include <array>

namespace liftora {

/// The texts of the re-engagement reminders, a list of them in each: one day away, and three.
inline constexpr std::array<const char*, 2> ReminderFiles{"Reminders/next_day.json", "Reminders/later.json"};

/// Adds the managers that live for the whole run. Each keeps its own object across scene loads.
void AddLongLivedManagers(Object& root);
/// The ones that talk to the outside. They start with the splash, which stays long enough to hear their answers.
void AddServiceManagers(Object& root);

} // namespace liftora
