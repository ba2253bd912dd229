/*
 * Builds the customer catalog from two JSON texts and moves each customer's progress to and from
 * the save. `AddAll` joins names, weights and looks by row, so row 3 of each describes the same
 * customer. Saving goes through `itemSaveList` and loading through `ConvertToData`, and both rely
 * on `CopyProgress` for the fields that change in play. `AddAll` must run before loading, which
 * fills only entries that are already in the list.
 */
#include "game/data/assets/PlayersAsset.h"

#include "engine/storage/JsonField.h"

#include <cmath>

namespace liftora {
namespace {

using engine::JsonField;

// Leaves out `isUnlocked` and `isSelected`, which are settled outside this function. A progress
// field added to `PlayerSaveData` has to be added here too, or loading drops it.
void CopyProgress(const PlayerSaveData& from, PlayerSaveData& to)
{
    to.count = from.count;
    to.unlockPay = from.unlockPay;
    to.level = from.level;
    to.isChampion = from.isChampion;
    to.isNewChar = from.isNewChar;
    to.lvBoss = from.lvBoss;
    to.totalIncome = from.totalIncome;
    to.costUpgrade = from.costUpgrade;
    to.totalCostUpgrade = from.totalCostUpgrade;
    to.totalTimeLevelEx = from.totalTimeLevelEx;
    to.timeCountCustomer = from.timeCountCustomer;
    to.skinNew = from.skinNew;
}

DataCharacterWeight ReadWeights(const JsonField& customer)
{
    return {customer["dataWeights"].Map([](const JsonField& row) {
        return DataWeight{row["Kg"].Float(), row["Ft"].Text()};
    })};
}

float RoundToHundredths(float value)
{
    return float(std::nearbyint(double(value) * 100) / 100);
}

} // namespace

ListNameCharacter ListNameCharacter::Parse(const std::string& text)
{
    return {JsonField::Parse(text, "data_name")["listNameCharacters"].Map(
        [](const JsonField& row) { return NameCharacter{row["nameCharacter"].Text()}; })};
}

ListDataCharacterWeight ListDataCharacterWeight::Parse(const std::string& text)
{
    return {JsonField::Parse(text, "data_Weight")["dataCharacterWeights"].Map(ReadWeights)};
}

void PlayersAsset::UnlockNextPlayer()
{
    const Entries champions = Where([](const PlayerData& player) { return player.isChampion; });
    PlayerData* locked = Find([](const PlayerData& player) { return !player.isUnlocked; });
    // The first locked customer must come right after the last champion: with customer 2 a
    // champion and 3 locked, 3 opens, but while 2 is unlocked and no champion yet, nothing does.
    // `locked` is null once everyone is unlocked.
    if (!champions.empty() && locked && locked->index == champions.back()->index + 1) {
        locked->isUnlocked = true;
        locked->isNewChar = true;
    }
}

double PlayersAsset::SummedIncome() const
{
    double sum = 0;
    for (const auto& player : list)
        sum += player->isUnlocked ? player->totalIncome : 0;
    return sum;
}

std::vector<PlayerSaveData> PlayersAsset::itemSaveList() const
{
    std::vector<PlayerSaveData> records;
    for (const auto& player : list) {
        if (player->IsWorthSaving())
            CopyProgress(*player, records.emplace_back(player->Project<PlayerSaveData>()));
    }
    return records;
}

void PlayersAsset::ConvertToData(const std::vector<PlayerSaveData>& records)
{
    const PlayerSaveData* selected = FindSelectedRecord(records);
    for (const auto& player : list) {
        if (const PlayerSaveData* record = FindRecord(records, player->id)) {
            CopyProgress(*record, *player);
            // A record can open a customer but can't lock one that is already open.
            player->isUnlocked = player->isUnlocked || record->isUnlocked;
            player->isSelected = record == selected;
        } else {
            // A customer without a record starts over at level 1, since levels count from 1.
            // `lvBoss` is passed through the fresh record because the copy would otherwise set it
            // to 0.
            PlayerSaveData fresh;
            fresh.level = 1;
            fresh.lvBoss = player->lvBoss;
            CopyProgress(fresh, *player);
            player->isUnlocked = player->index == 0;
            player->isSelected = player->index == 0;
        }
    }
}

void PlayersAsset::AddAll()
{
    listNameCharacters = ListNameCharacter::Parse(data_name).listNameCharacters;
    dataCharacterWeights = ListDataCharacterWeight::Parse(data_Weight).dataCharacterWeights;

    Import("AddAllPlayers", listNameCharacters.size(), [this](PlayerData& player, int row) {
        player.name = listNameCharacters[row].nameCharacter;
        player.id = "player_" + std::to_string(row);
        player.isUnlocked = row == 0;
        player.skin = skinAsset->GetSkinPlayer(row);
        player.exercisesAsset = exercisesAsset;
        player.skinAsset = skinAsset;
        player.level = 1;
        player.dataWeights = dataCharacterWeights.at(row).dataWeights;
        player.levelMax = int(player.dataWeights.size());
        player.baseHP = baseHP + row * baseHPPlus;
        player.baseDamege = float(baseDamege + row * baseDamegePlus);
        // Seconds between attacks are the inverse of attacks a second: with the default rates the
        // first customer gets 1 / 0.35, rounded to 2.86, and the one in row 15 gets 1 / 0.5 = 2.
        player.baseSpeed = RoundToHundredths(1 / (baseRate + basePlus * float(row)));
        player.baseHPPlus = baseHPPlus;
        player.baseDamegePlus = baseDamegePlus;
        player.basePlus = basePlus;
        player.baseRateSpeed = baseRate;
    });
}

void PlayersAsset::ResetData()
{
    BaseAsset::ResetData();
    for (const auto& player : list)
        player->ResetData();
    AddAll();
    exercisesAsset->ResetData();
    skinAsset->ResetData();
}

} // namespace liftora
