#pragma once

#include "game/gym/upgrades/UpgradeType.h"

#include <optional>

namespace liftora {
struct ExerciseData;
struct PlayerData;
} // namespace liftora

/// What the bot wants, given the state of the game.
namespace liftora::bot {

/// Of the upgrades that the wallet covers, the one that adds the most income for its price.
const ExerciseData* BestExercise();
/// A permanent upgrade that the wallet covers and that costs less than any exercise's.
std::optional<UpgradeType> BestPermanentUpgrade();
bool IsFightDue();
/// Whom to train in place of a champion; null while the current customer is none, or nobody is left.
const PlayerData* NextCustomer();
bool IsRevenueDue();

} // namespace liftora::bot
