/*
 * Keeps one shared set of exercise entries and makes it stand for whichever customer is current.
 * ConvertToData loads a customer's saved state into the entries, UpdateListExerciseToScripObject
 * lays that customer's caps and unlock levels over them, and itemSaveListEx copies the state out
 * again. CalculateListTotalTimeUpgradeLevel must have run before UpgradeLevel, which compares the
 * customer's progress with the totals it computes. Since the entries are shared, state that isn't
 * overwritten on a change of customer stays behind from the one before.
 */
#include "game/data/assets/ExercisesAsset.h"

#include "game/data/save/DataManager.h"

namespace liftora {
namespace {

Sprite FindPicture(const std::vector<Sprite>& pictures, std::string_view name)
{
    // An unknown name gets the first picture. With no pictures at all, `at` throws.
    const auto found = std::ranges::find(pictures, name, PictureName);
    return found != pictures.end() ? *found : pictures.at(0);
}

/// "Boy_WK_Pull_Up" gives "Pull Up".
std::string NameOfClip(const std::string& clip)
{
    // The last "K_" counts, so "Boy_WK_BACK_Row" would give just "Row". Without the marker only
    // the first character is dropped, and an empty clip name makes `substr` throw.
    const std::size_t marker = clip.rfind("K_");
    std::string name = clip.substr(marker == std::string::npos ? 1 : marker + 2);
    std::ranges::replace(name, '_', ' ');
    return name;
}

void StartAfresh(ExerciseData& entry)
{
    // The caps go to 0 here and are filled in again by UpdateListExerciseToScripObject.
    entry.count = 0;
    entry.unlockPay = 0;
    entry.level = 0;
    entry.levelMax = 0;
    entry.levelUnlockNextEx = 0;
    entry.isUnlocked = entry.index == 0;
    entry.isSelected = entry.index == 0;
    // The entry is shared, so it may still hold the price that the last customer had reached.
    entry.costUpgrade = ExercisesAsset::GetCostBaseUpgrade(entry.index);
}

} // namespace

ExerciseData* ExercisesAsset::Current()
{
    if (!RecallCurrent()) {
        // The fallback is also marked as selected, so that the flag and the pointer agree.
        current = Find([](const ExerciseData& entry) { return entry.isUnlocked; });
        if (current)
            current->isSelected = true;
    }
    return current;
}

ExerciseData* ExercisesAsset::GetExerciseByIndex(int index) const
{
    return Find([index](const ExerciseData& entry) { return entry.index == index; });
}

ExerciseData* ExercisesAsset::FindByIdEx(int idEx) const
{
    return Find([idEx](const ExerciseData& entry) { return entry.idEx == idEx; });
}

Sprite ExercisesAsset::GetIcon(std::string_view id) const
{
    return FindPicture(spritesIconEx, id);
}

Sprite ExercisesAsset::GetIconMax(std::string_view id) const
{
    return FindPicture(spritesIconExMax, id);
}

double ExercisesAsset::GetCostBaseUpgrade(int index)
{
    return DataManager::ExercisesAsset().baseCostUpgrade.at(index);
}

double ExercisesAsset::GetTimeUpgradeEx(const ExerciseData& ex) const
{
    // With ten rows, level 9 reads the last one and level 10 gives 0. An `idEx` without a table
    // throws.
    const auto& rows = dataTimeUpgradeEx.at(ex.idEx).dataTime;
    return ex.level < int(rows.size()) ? rows.at(ex.level).TimeEx : 0;
}

double ExercisesAsset::GetTotalTimeUpgradeLevel() const
{
    return listTotalTimeUpgradeLevel.at(DataManager::CurrentPlayer()->index);
}

ExercisesAsset::Entries ExercisesAsset::UpdateListExerciseToScripObject(int id) const
{
    Entries exercises;
    for (const ExerciseInfo& row : listExerciseInfo.at(id).ExerciseInfo) {
        // Rows without a matching entry are skipped. The method is const, yet it writes to the
        // shared entries, so the caps of the customer asked for last are the ones in force.
        if (ExerciseData* entry = FindByIdEx(row.idEx)) {
            entry->levelMax = row.lvMax;
            entry->levelUnlockNextEx = row.lvUnlockNext;
            exercises.push_back(entry);
        }
    }
    return exercises;
}

std::vector<int> ExercisesAsset::GetListExChar(int id) const
{
    std::vector<int> caps;
    for (const ExerciseInfo& row : listExerciseInfo.at(id).ExerciseInfo) {
        // Skips the same rows as UpdateListExerciseToScripObject, so position n means the same
        // exercise in both lists.
        if (FindByIdEx(row.idEx))
            caps.push_back(row.lvMax);
    }
    return caps;
}

void ExercisesAsset::CalculateListTotalTimeUpgradeLevel()
{
    // Emptied first because the method runs again on each change of customer and appends one value
    // per customer.
    listTotalTimeUpgradeLevel.clear();
    listTotalTimeFigh.clear();
    // The divisor comes from the current customer's weights, so the averages change with the
    // customer.
    const auto levels = double(DataManager::CurrentPlayer()->dataWeights.size());
    for (int customer = 0; customer < DataManager::PlayersAsset().Count(); ++customer) {
        const std::vector<int> caps = GetListExChar(customer);
        double sum = 0;
        for (std::size_t position = 0; position < caps.size(); ++position) {
            const auto& rows = dataTimeUpgradeEx.at(position).dataTime;
            // A cap of 3 adds rows 0, 1 and 2, the upgrades from those levels. A cap beyond the
            // table adds nothing more, in line with GetTimeUpgradeEx.
            for (int level = 0; level < std::min(caps[position], int(rows.size())); ++level)
                sum += rows[level].TimeEx;
        }
        listTotalTimeFigh.push_back(sum);
        listTotalTimeUpgradeLevel.push_back(sum / levels);
    }
}

void ExercisesAsset::UpgradeLevel(ExerciseData& ex)
{
    PlayerData& player = *DataManager::CurrentPlayer();
    // Read before the level goes up, because the table is indexed by the level being left.
    const double time = GetTimeUpgradeEx(ex);
    player.costUpgrade += time;
    player.totalCostUpgrade += time;
    player.totalTimeLevelEx += time;

    if (ex.level < ex.levelMax)
        ++ex.level;
    ex.UpCostUpgrade();

    // Tested after the increment: with an unlock level of 10, the upgrade from 9 to 10 opens the
    // next locked exercise. If none is locked, nothing happens.
    if (ex.level == ex.levelUnlockNextEx) {
        if (ExerciseData* next = Find([](const ExerciseData& entry) { return !entry.isUnlocked; })) {
            next->isUnlocked = true;
            // The last customer may have ended on this very unlock, and it must still be announced.
            if (next == CurrentUnlock())
                OnUnlock()(next, unlockedList());
            else
                SetCurrentUnlock(next);
        }
    }

    const double needed = GetTotalTimeUpgradeLevel();
    if (player.costUpgrade >= needed) {
        // The surplus carries over. With 95 gathered, 20 added and 100 needed, 15 remain towards
        // the next level. One call raises the customer by one level at most, and never past the
        // number of weights.
        player.costUpgrade -= needed;
        player.totalTimeLevelEx = player.costUpgrade;
        player.level = std::min(player.level + 1, int(player.dataWeights.size()));
        OnLevelUpEvent();
    }
}

std::vector<ExerciseSaveData> ExercisesAsset::itemSaveListEx() const
{
    std::vector<ExerciseSaveData> records;
    for (const auto& entry : list) {
        // Locked entries leave no record. On loading, ConvertToData finds none and starts them
        // afresh, which locks all but the first.
        if (!entry->isUnlocked)
            continue;
        auto& record = records.emplace_back(entry->Project<ExerciseSaveData>());
        record.level = entry->level;
        record.levelMax = entry->levelMax;
        record.levelUnlockNextEx = entry->levelUnlockNextEx;
        record.costUpgrade = entry->costUpgrade;
    }
    return records;
}

void ExercisesAsset::ConvertToData(const std::vector<ExerciseSaveData>& records)
{
    const ExerciseSaveData* selected = FindSelectedRecord(records);
    for (const auto& entry : list) {
        const ExerciseSaveData* record = FindRecord(records, entry->id);
        if (!record) {
            StartAfresh(*entry);
            continue;
        }
        // A new saved field needs a line here and in StartAfresh, or the entry keeps the previous
        // customer's value.
        entry->count = record->count;
        entry->unlockPay = record->unlockPay;
        // A saved level of 12 with a cap of 10 loads as 10. The inner `max` keeps the upper bound
        // from falling below 0, which `clamp` does not allow.
        entry->level = std::clamp(record->level, 0, std::max(record->levelMax, 0));
        entry->isUnlocked = record->isUnlocked;
        entry->costUpgrade = record->costUpgrade;
        entry->levelMax = record->levelMax;
        entry->levelUnlockNextEx = record->levelUnlockNextEx;
        // Without a selected record, the one with index 0 is taken.
        entry->isSelected = selected ? record == selected : record->index == 0;
    }
    // The pointer was chosen under the state just replaced, so Current has to find the entry anew.
    current = nullptr;
}

void ExercisesAsset::AddAllExercises()
{
    // The order fixes the rows: after four arm clips, the first leg clip is row 4. Adding an arm
    // clip moves all leg and body clips down one, and the tables by position must follow.
    std::vector<std::string> clips = allArmAnim;
    clips.insert(clips.end(), allLegAnim.begin(), allLegAnim.end());
    clips.insert(clips.end(), allBodyAnim.begin(), allBodyAnim.end());

    Import("AddAllExercises", clips.size(), [&](ExerciseData& entry, int row) {
        entry.id = clips[row];
        entry.name = NameOfClip(entry.id);
        entry.isUnlocked = row == 0;
        entry.spIcon = GetIcon(entry.id);
        entry.spIconMax = GetIconMax(entry.id);
        entry.idEx = entry.index;
        // The three base tables need a value for every entry; `at` throws on one that is too
        // short.
        entry.incomeBase = baseIncome.at(entry.index);
        entry.costUpgrade = baseCostUpgrade.at(entry.index);
        entry.percentCost = baseCostPercent.at(entry.index);
    });
}

void ExercisesAsset::ResetData()
{
    BaseAsset::ResetData();
    AddAllExercises();
}

} // namespace liftora
