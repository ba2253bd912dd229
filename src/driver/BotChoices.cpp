/*
 * Turns the game's data into answers about what is worth doing now, reading it afresh on every
 * call and changing nothing. Both kinds of upgrade are weighed against the same set of unlocked,
 * unfinished exercises.
 */
#include "driver/BotChoices.h"

#include "game/data/save/DataManager.h"

namespace liftora::bot {
namespace {

std::vector<ExerciseData*> OpenExercises()
{
    return DataManager::ExercisesAsset().Where(
        [](const ExerciseData& exercise) { return exercise.isUnlocked && exercise.level < exercise.levelMax; });
}

double GainPerDollar(const ExerciseData& exercise)
{
    // A copy is raised by one level, so the game's own exercise stays as it is. With income 10
    // rising to 16 at a price of 3, the gain is 2.
    ExerciseData upgraded = exercise;
    ++upgraded.level;
    return (upgraded.GetIncome() - exercise.GetIncome()) / exercise.costUpgrade;
}

} // namespace

const ExerciseData* BestExercise()
{
    const ExerciseData* best = nullptr;
    for (const ExerciseData* exercise : OpenExercises()) {
        const bool isAffordable = exercise->costUpgrade <= DataManager::UserData()->coin;
        if (isAffordable && (!best || GainPerDollar(*exercise) > GainPerDollar(*best)))
            best = exercise;
    }
    return best;
}

std::optional<UpgradeType> BestPermanentUpgrade()
{
    const int speedLevel = UpgradeLevel(UpgradeType::IncomeSpeedBonus);
    const int dollarLevel = UpgradeLevel(UpgradeType::DollarIncomeBonus);
    // The track that lags is the one bought, so its level sets the price: at speed 3 and dollar 2,
    // the price is for level 2 and dollar is chosen. A tie goes to speed.
    const double price = CurrentUpgradeCost(std::min(speedLevel, dollarLevel));
    const auto exercises = OpenExercises();
    const bool isCheapest = std::ranges::all_of(
        exercises, [price](const ExerciseData* exercise) { return price < exercise->costUpgrade; });
    // all_of holds for an empty list, so emptiness must be tested by itself.
    if (exercises.empty() || !isCheapest || price > DataManager::UserData()->coin)
        return std::nullopt;
    return speedLevel <= dollarLevel ? UpgradeType::IncomeSpeedBonus : UpgradeType::DollarIncomeBonus;
}

bool IsFightDue()
{
    const PlayerData& customer = *DataManager::CurrentPlayer();
    // Below the last step of the ladder the first two conditions are enough.
    return !customer.isChampion && customer.IsCanFight()
        && (customer.lvBoss < LadderLength - 1 || DataManager::IsCompleteAllEx());
}

const PlayerData* NextCustomer()
{
    if (!DataManager::CurrentPlayer()->isChampion)
        return nullptr;
    return DataManager::PlayersAsset().Find(
        [](const PlayerData& customer) { return customer.isUnlocked && !customer.isChampion; });
}

bool IsRevenueDue()
{
    return DataManager::PlayersAsset().Find(
        [](const PlayerData& customer) { return customer.isChampion && customer.timeCountCustomer <= 0; });
}

} // namespace liftora::bot
