/*
 * Maps each upgrade type to its name, its stored level and its price.
 */
#include "game/gym/upgrades/UpgradeType.h"

#include "game/data/save/PlayerPrefSave.h"

#include <algorithm>
#include <cmath>

namespace liftora {

namespace {

// Indexed by the enum's value, so the order must match UpgradeType, as must the names below.
constexpr std::array Levels{PlayerPrefSave::IncomeSpeedBonusLevel, PlayerPrefSave::DollarIncomeBonusLevel,
    PlayerPrefSave::OfflineRewardsBonusLevel};

} // namespace

std::string_view Name(UpgradeType type)
{
    return std::array{"IncomeSpeedBonus", "DollarIncomeBonus", "OfflineRewardBonus"}.at(int(type));
}

int UpgradeLevel(UpgradeType type)
{
    return std::clamp(Levels.at(int(type))(), 0, TopUpgradeLevel);
}

void SetUpgradeLevel(UpgradeType type, int level)
{
    Levels.at(int(type)).Set(level);
}

double CurrentUpgradeCost(int level)
{
    // Level 0 costs 15, level 1 costs 125, level 2 costs 187.5, and each later step half as much
    // again.
    return level == 0 ? 15 : 125 * std::pow(1.5, level - 1);
}

} // namespace liftora
