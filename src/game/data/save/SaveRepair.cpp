#include "game/data/save/SaveRepair.h"

#include "engine/core/Log.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/assets/FindFirst.h"
#include "game/data/save/GameData.h"

#include <cmath>
#include <limits>

namespace liftora {
namespace {

/// Just under the largest amount that has a suffix to be shown with.
constexpr double MostMoney = 9e92;
/// Leaves a counter room to go on counting.
constexpr int MostCount = std::numeric_limits<int>::max() / 2;

/// NaN becomes `low`.
template <class Number>
void Hold(const char* name, Number& value, std::type_identity_t<Number> low, std::type_identity_t<Number> high)
{
    if (value >= low && value <= high)
        return;
    const Number held = value > high ? high : low;
    engine::Log::Warning("[DataManager] The save's {} of {} is out of range; using {}", name, value, held);
    value = held;
}

/// A record whose id could not be read takes the id of the catalog's entry at its place in the list, which is where
/// the save wrote it, unless that entry has a record of its own.
template <class Record, class Asset>
void TakeIdsFromPlaces(std::vector<Record>& records, const Asset& catalog, const char* list)
{
    for (std::size_t place = 0; place < records.size(); ++place) {
        Record& record = records[place];
        if (!record.id.empty() || int(place) >= catalog.Count())
            continue;
        const std::string& id = catalog.At(int(place)).id;
        if (FindRecord(records, id)) {
            engine::Log::Warning(
                "[DataManager] The save's {}[{}] has no id, and {} has a record; leaving it out", list, place, id);
            continue;
        }
        engine::Log::Warning("[DataManager] The save's {}[{}] has no id; taking {}, at its place", list, place, id);
        record.id = id;
    }
}

void RepairCustomer(PlayerSaveData& saved, const PlayerData& authored)
{
    Hold("customer level", saved.level, 1, authored.levelMax);
    Hold("lvBoss", saved.lvBoss, 0, LadderLength - 1);
    Hold("totalIncome", saved.totalIncome, 0, MostMoney);
    Hold("costUpgrade", saved.costUpgrade, 0, MostCount);
    Hold("totalCostUpgrade", saved.totalCostUpgrade, 0, MostCount);
    Hold("totalTimeLevelEx", saved.totalTimeLevelEx, 0, MostCount);
    // A countdown that has run out rests a little below 0.
    Hold("timeCountCustomer", saved.timeCountCustomer, -float(MostCount), float(MostCount));
}

/// `customer` is null when the catalog no longer has them.
void RepairExercise(ExerciseSaveData& saved, const ExercisesAsset& catalog, const PlayerData* customer)
{
    const ExerciseData* authored = catalog.FindById(saved.id);
    if (!authored)
        return;
    // With it locked, the customer might have nothing to train and no way to unlock anything.
    if (authored->index == 0)
        Hold("first exercise's isUnlocked", saved.isUnlocked, true, true);
    const int tableLength = int(catalog.dataTimeUpgradeEx.at(authored->idEx).dataTime.size());
    Hold("exercise cap", saved.levelMax, 0, tableLength);
    Hold("exercise level", saved.level, 0, saved.levelMax);
    if (customer) {
        // The saved cap gives way to the catalog's, which may have been lowered since.
        const auto& rows = catalog.listExerciseInfo.at(customer->index).ExerciseInfo;
        if (const ExerciseInfo* row = FindFirst(rows, &ExerciseInfo::idEx, authored->idEx))
            Hold("exercise level", saved.level, 0, row->lvMax);
    }
    if (!(saved.costUpgrade > 0 && saved.costUpgrade <= MostMoney)) {
        const double price
            = catalog.baseCostUpgrade.at(authored->index) * std::pow(1 + double(authored->percentCost), saved.level);
        Hold("exercise price", saved.costUpgrade, price, price);
    }
}

} // namespace

void RepairSave(GameData& data, const Catalogs& catalogs)
{
    Hold("rank", data.user.rank, 0, MostCount);
    Hold("tutorialStep", data.user.tutorialStep, 0, MostCount);
    Hold("coin", data.user.coin, 0, MostMoney);
    Hold("fightReward", data.user.fightReward, 0, MostMoney);

    TakeIdsFromPlaces(data.savePlayers, *catalogs.playersAsset, "savePlayers");
    for (MultiPlayerDatabase& customer : data.multiPlayers)
        TakeIdsFromPlaces(customer.exerciseData, *catalogs.exercisesAsset, "exerciseData");

    for (PlayerSaveData& saved : data.savePlayers) {
        if (const PlayerData* authored = catalogs.playersAsset->FindById(saved.id))
            RepairCustomer(saved, *authored);
    }
    for (MultiPlayerDatabase& customer : data.multiPlayers) {
        for (ExerciseSaveData& saved : customer.exerciseData)
            RepairExercise(saved, *catalogs.exercisesAsset, catalogs.playersAsset->FindById(customer.player_id));
    }
    for (QuestSaveData& saved : data.questSaveDatas) {
        if (saved.index < 0 || saved.index >= catalogs.questAsset->Count())
            continue;
        Hold("quest level", saved.level, 0, int(catalogs.questAsset->At(saved.index).NumberOfAction.size()) - 1);
        Hold("countQuest", saved.countQuest, 0, MostCount);
    }
}

} // namespace liftora
