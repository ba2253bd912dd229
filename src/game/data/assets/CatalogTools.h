#pragma once

#include "engine/core/Random.h"
#include "game/data/assets/SaveData.h"

#include <functional>
#include <typeinfo>
#include <vector>

/// The work of `BaseAsset` that does not depend on the entry type.
namespace liftora::catalog {

using Records = std::vector<SaveData*>;

void ResetProgress(const Records& records);
void ReportDuplicates(const Records& records);
void UpdateIdByName(const Records& records);
void UpdateIndex(const Records& records);
void UpdateCost(const Records& records, const std::type_info& entryType, UnlockType unlockType);
/// Unlocks all, or locks all when none was locked. The first stays unlocked.
void ToggleAllUnlocks(const Records& records);
/// A row that throws is logged, and the rows after it still run.
void ForEachRow(const char* label, std::size_t rows, const std::function<void(int)>& import);

} // namespace liftora::catalog
