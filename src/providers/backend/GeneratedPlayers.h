#pragma once

#include "engine/core/Random.h"
#include "engine/device/Clock.h"
#include "providers/backend/Standings.h"

namespace liftora {

/// Players written straight into a backend's tables, for loads and benchmarks: a million of them take seconds, where
/// signing each one up would take days of password hashing. Nothing may use the file through a backend meanwhile.
class GeneratedPlayers {
public:
    /// Adds `count` accounts after those that the file holds, each with a score in the season from 1 up to, not
    /// including, `highestScore`, and returns the season.
    static int Add(
        sql::Database& database, const engine::Clock& clock, int count, int highestScore, engine::RandomStream& random);
};

} // namespace liftora
