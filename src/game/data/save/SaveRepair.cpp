#include "game/data/save/SaveRepair.h"

#include "engine/core/Log.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/assets/FindFirst.h"
#include "game/data/save/GameData.h"

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>
#include <type_traits>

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

/// What a record has earned, for choosing between two that claim one entry.
auto Progress(const PlayerSaveData& record)
{
    return std::tuple(record.isUnlocked, record.isChampion, record.lvBoss, record.level, record.totalCostUpgrade);
}
auto Progress(const ExerciseSaveData& record)
{
    return std::tuple(record.isUnlocked, record.level, record.levelMax, record.unlockPay);
}
auto Progress(const MultiPlayerDatabase& exercises)
{
    long long levels = 0;
    for (const ExerciseSaveData& record : exercises.exerciseData)
        levels += record.level;
    return std::pair(levels, exercises.exerciseData.size());
}
auto Progress(const StageSaveData& record)
{
    return std::tuple(record.isUnlocked, record.star, record.totalPass, record.totalPlay);
}
auto Progress(const QuestSaveData& record)
{
    return std::tuple(record.level, record.isComplete, record.countQuest);
}

template <class Key>
bool IsBlank(const Key& key)
{
    if constexpr (std::is_same_v<Key, std::string>)
        return key.empty();
    else
        return false;
}

/// Where two records claim one entry, keeps the one with more progress, the first of equals, at the place of the first.
/// True when it left one out.
template <class Record, class Key>
bool KeepTheFurthest(std::vector<Record>& records, Key key, const std::string& list)
{
    bool isChanged = false;
    for (std::size_t place = 0; place < records.size(); ++place) {
        for (std::size_t later = place + 1; later < records.size();) {
            const auto& claimed = std::invoke(key, records[place]);
            if (std::invoke(key, records[later]) != claimed || IsBlank(claimed)) {
                ++later;
                continue;
            }
            const bool isLaterFurther = Progress(records[place]) < Progress(records[later]);
            engine::Log::Warning("[DataManager] The save's {}[{}] and [{}] are both for {}; keeping [{}], which has "
                                 "come further, and leaving out [{}]",
                list, place, later, claimed, isLaterFurther ? later : place, isLaterFurther ? place : later);
            if (isLaterFurther)
                records[place] = std::move(records[later]);
            records.erase(records.begin() + std::ptrdiff_t(later));
            isChanged = true;
        }
    }
    return isChanged;
}

/// The save writes the records of a catalog in its order, and only for entries that are unlocked, which unlock in that
/// order too. So a record whose id cannot be read or names nothing, or names an entry that is locked while the entry at
/// the record's place has no record, takes the id of the entry at its place, unless that entry has a record of its
/// own; otherwise it is left out, and takes no place. True when it moved or left out a record.
template <class Record, class Id, class Asset, class IsLocked>
bool TakeIdsFromPlaces(
    std::vector<Record>& records, Id id, const Asset& catalog, const std::string& list, IsLocked isLocked)
{
    const auto hasRecord
        = [&](const std::string& wanted) { return std::ranges::find(records, wanted, id) != records.end(); };
    bool isChanged = false;
    // `written` counts the records as the save has them, `place` those that are kept.
    for (std::size_t place = 0, written = 0; place < records.size(); ++written) {
        std::string& named = std::invoke(id, records[place]);
        const auto* entry = catalog.FindById(named);
        const std::string* atPlace = int(place) < catalog.Count() ? &catalog.At(int(place)).id : nullptr;
        const bool isTaken = !atPlace || hasRecord(*atPlace);
        if (entry && (entry->index == int(place) || !isLocked(*entry) || isTaken)) {
            ++place;
            continue;
        }
        const std::string why = named.empty() ? "has no id"
            : entry                           ? fmt::format("is for {}, which is locked", named)
                                              : fmt::format("names {}, which is no entry", named);
        isChanged = true;
        if (isTaken) {
            engine::Log::Warning("[DataManager] The save's {}[{}] {}, and {}; leaving it out", list, written, why,
                atPlace ? *atPlace + " at its place has a record" : "nothing is at its place");
            records.erase(records.begin() + std::ptrdiff_t(place));
        } else {
            engine::Log::Warning(
                "[DataManager] The save's {}[{}] {}; taking {}, at its place", list, written, why, *atPlace);
            named = *atPlace;
            ++place;
        }
    }
    return isChanged;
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

bool RepairSave(GameData& data, const Catalogs& catalogs)
{
    Hold("rank", data.user.rank, 0, MostCount);
    Hold("tutorialStep", data.user.tutorialStep, 0, MostCount);
    Hold("coin", data.user.coin, 0, MostMoney);
    Hold("fightReward", data.user.fightReward, 0, MostMoney);

    // Every step runs, whatever the one before found.
    const auto isAuthoredLocked = [](const SaveData& entry) { return !entry.isUnlocked; };
    bool isChanged = KeepTheFurthest(data.savePlayers, &PlayerSaveData::id, "savePlayers");
    isChanged |= TakeIdsFromPlaces(
        data.savePlayers, &PlayerSaveData::id, *catalogs.playersAsset, "savePlayers", isAuthoredLocked);
    for (std::size_t place = 0; place < data.multiPlayers.size(); ++place) {
        auto& exercises = data.multiPlayers[place].exerciseData;
        const std::string list = fmt::format("multiPlayers[{}].exerciseData", place);
        isChanged |= KeepTheFurthest(exercises, &ExerciseSaveData::id, list);
        isChanged
            |= TakeIdsFromPlaces(exercises, &ExerciseSaveData::id, *catalogs.exercisesAsset, list, isAuthoredLocked);
    }
    // A customer's exercises come first as they are first chosen, which is in the catalog's order too, but a list of a
    // customer whom the save has unlocked is theirs wherever it is.
    const auto isLockedInTheSave = [&data](const PlayerData& customer) {
        const PlayerSaveData* saved = FindRecord(data.savePlayers, customer.id);
        return !customer.isUnlocked && !(saved && saved->isUnlocked);
    };
    isChanged |= KeepTheFurthest(data.multiPlayers, &MultiPlayerDatabase::player_id, "multiPlayers");
    isChanged |= TakeIdsFromPlaces(
        data.multiPlayers, &MultiPlayerDatabase::player_id, *catalogs.playersAsset, "multiPlayers", isLockedInTheSave);
    isChanged |= KeepTheFurthest(data.stages, &StageSaveData::id, "stages");
    isChanged |= KeepTheFurthest(data.questSaveDatas, &QuestSaveData::index, "questSaveDatas");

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
    return isChanged;
}

} // namespace liftora
