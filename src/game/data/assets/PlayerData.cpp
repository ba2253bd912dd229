/*
 * Derives a customer's fight strength from upgrade time and tells when a fight is due. `Training`
 * gives the share of the full time reached, and health, damage and attack interval each scale
 * their gain by it. `index` must be valid in the per-customer tables, since `at` throws otherwise.
 */
#include "game/data/assets/PlayerData.h"

#include "game/data/save/DataManager.h"

namespace liftora {

float PlayerData::Training() const
{
    return float(totalCostUpgrade) / float(exercisesAsset->listTotalTimeFigh.at(index));
}

int PlayerData::GetHP() const
{
    return SaturateToInt(float(baseHP) + Training() * float(LadderSteps() * baseHPPlus));
}

float PlayerData::GetDmg() const
{
    return std::trunc(baseDamege + Training() * float(LadderSteps() * baseDamegePlus));
}

float PlayerData::GetSpeed() const
{
    // With a rate of 0.35, a step of 0.01 and 15 steps, the fully trained interval is 1 / 0.5 = 2
    // seconds; half trained, 2.86 becomes 2.43.
    const float trained = 1 / (baseRateSpeed + basePlus * float(LadderSteps()));
    return baseSpeed + Training() * (trained - baseSpeed);
}

bool PlayerData::IsEnoughtFight() const
{
    return level >= DataManager::GameConfig().LvUnlockFighting && dataWeights.at(level - 1).OffersFight();
}

bool PlayerData::IsCanFight() const
{
    const int reached = std::clamp(level, 0, int(dataWeights.size()));
    // With two fights in the levels reached, a `lvBoss` of 1 leaves one open and 2 leaves none.
    return lvBoss < std::ranges::count_if(dataWeights.begin(), dataWeights.begin() + reached, &DataWeight::OffersFight);
}

float PlayerData::GetWeightKg(int lv) const
{
    return dataWeights.at(std::min(lv, int(dataWeights.size()) - 1) - 1).Kg;
}

void PlayerData::FillDefault()
{
    MakeRunTimeCopy(ExercisesAsset, *exercisesAsset, "ExercisesAsset");
    MakeRunTimeCopy(SkinAsset, *skinAsset, "SkinAsset");
}

void PlayerData::ResetData()
{
    exercisesAsset->ResetData();
    skinAsset->ResetData();
}

} // namespace liftora
