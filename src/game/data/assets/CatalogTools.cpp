/*
 * Does the catalog work that needs no knowledge of the entry type. `BaseAsset` passes plain
 * pointers to its entries, so every change here lands in the catalog itself.
 */
#include "game/data/assets/CatalogTools.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <algorithm>

namespace liftora::catalog {

using engine::Log;

void ResetProgress(const Records& records)
{
    for (SaveData* record : records) {
        record->count = 0;
        record->countHit = 0;
        record->isSelected = false;
        // Compared by address, so just the first entry starts unlocked. An empty list never
        // reaches `front`.
        record->isUnlocked = record == records.front();
        record->unlockPay = 0;
    }
}

// Only logs, once for each holder: an id shared by two entries gives two lines.
void ReportDuplicates(const Records& records)
{
    for (const SaveData* record : records) {
        if (std::ranges::count(records, record->id, &SaveData::id) > 1)
            Log::Error("{} {} is Duplicated", record->index, record->id);
    }
}

void UpdateIdByName(const Records& records)
{
    for (SaveData* record : records) {
        // "Farmer's Walk" becomes "Farmers_Walk". Names that differ only in these characters end
        // up with the same id, hence the check afterwards.
        record->id = record->name;
        std::erase(record->id, '\'');
        std::ranges::replace(record->id, ' ', '_');
    }
    ReportDuplicates(records);
    Log::Info("Update Id By Name");
}

void UpdateIndex(const Records& records)
{
    int position = 0;
    for (SaveData* record : records)
        record->index = position++;
    ReportDuplicates(records);
}

void UpdateCost(const Records& records, const std::type_info& entryType, UnlockType unlockType)
{
    constexpr int GoldPerPosition = 100;

    Log::Info("UPDATE COST {}", engine::TypeName(entryType));
    int position = 0;
    for (SaveData* record : records) {
        record->isUnlocked = position == 0;
        record->unlockType = unlockType;
        // Gold prices run 0, 100, 200; any other type costs the position itself: 0, 1, 2.
        record->unlockPrice = unlockType == UnlockType::Gold ? GoldPerPosition * position : position;
        Log::Info("{} {} {} {}", record->index, ToString(unlockType), record->unlockPrice, record->id);
        ++position;
    }
}

void ToggleAllUnlocks(const Records& records)
{
    // One locked entry is enough to unlock all; when none is locked, all but the first are locked
    // again.
    const bool anyLocked = !std::ranges::all_of(records, &SaveData::isUnlocked);
    for (SaveData* record : records)
        record->isUnlocked = anyLocked || record == records.front();
}

// A row that throws is logged with its number and the rest still run.
void ForEachRow(const char* label, std::size_t rows, const std::function<void(int)>& import)
{
    for (int row = 0; row < int(rows); ++row) {
        try {
            import(row);
        } catch (const std::exception& error) {
            Log::Error("{}: {} {}", label, row, error.what());
        }
    }
}

} // namespace liftora::catalog
