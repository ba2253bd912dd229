#pragma once

#include "game/framework/util/Stored.h"

namespace liftora {

/// The permanent upgrades, which help every customer.
enum class UpgradeType { IncomeSpeedBonus, DollarIncomeBonus, OfflineRewardBonus };

inline constexpr std::array AllUpgradeTypes{
    UpgradeType::IncomeSpeedBonus, UpgradeType::DollarIncomeBonus, UpgradeType::OfflineRewardBonus};
inline constexpr int TopUpgradeLevel = 100;
/// The share that each level of the dollar bonus and of the offline bonus adds.
inline constexpr double BonusPerUpgradeLevel = 0.02;

std::string_view Name(UpgradeType type);
/// Held to 0..`TopUpgradeLevel`, whatever is stored.
int UpgradeLevel(UpgradeType type);
void SetUpgradeLevel(UpgradeType type, int level);
/// Dollars for the step up from `level`.
double CurrentUpgradeCost(int level);

} // namespace liftora
