/*
 * Picks the current stage and carries play records between the catalog and the save. stageSaveList
 * projects the common fields and then adds the play record, while ConvertToData finds each stage
 * by id and writes both parts back. CopyPlayRecord serves saving, loading and resetting alike.
 */
#include "game/data/assets/StagesAsset.h"

#include "engine/core/Math.h"

namespace liftora {
namespace {

void CopyPlayRecord(const StageSaveData& from, StageSaveData& to)
{
    // A new play counter has to be added here too, or it is neither saved nor loaded, and a reset
    // leaves it as it was.
    to.processIndex = from.processIndex;
    to.totalPlay = from.totalPlay;
    to.star = from.star;
    to.process = from.process;
    to.score = from.score;
    to.combo = from.combo;
    to.time = from.time;
    to.totalTimePlay = from.totalTimePlay;
    to.totalRestart = from.totalRestart;
    to.totalReborn = from.totalReborn;
    to.totalPass = from.totalPass;
    to.totalFail = from.totalFail;
    to.totalComplete = from.totalComplete;
}

} // namespace

StageData* StagesAsset::GetRandom()
{
    if (!list.empty()) {
        StageData& stage = *engine::Random::Pick(list);
        stage.processIndex = 0;
        stage.isUnlocked = true;
        SetCurrent(&stage);
    }
    return Current();
}

StageData* StagesAsset::GetStageByIndex(int index)
{
    if (StageData* stage = Find([index](const StageData& entry) { return entry.index == index; })) {
        stage->isUnlocked = true;
        SetCurrent(stage);
    }
    return Current();
}

int StagesAsset::TotalStar() const
{
    // Summed as a double, because a sum of ints could overflow before SaturateToInt sees it.
    double sum = 0;
    for (const auto& stage : list)
        sum += stage->star;
    return engine::SaturateToInt(sum);
}

std::vector<StageSaveData> StagesAsset::stageSaveList() const
{
    std::vector<StageSaveData> records;
    for (const auto& stage : list) {
        if (stage->IsWorthSaving())
            CopyPlayRecord(*stage, records.emplace_back(stage->Project<StageSaveData>()));
    }
    return records;
}

void StagesAsset::ConvertToData(const std::vector<StageSaveData>& records)
{
    for (const StageSaveData& record : records) {
        // A record whose id is no longer in the catalog is dropped.
        if (StageData* stage = FindById(record.id)) {
            stage->Merge(record);
            CopyPlayRecord(record, *stage);
        }
    }
    UpdateIndex();
}

void StagesAsset::AddAllStages()
{
    Import("AddAllStages", allSceneStages.size(), [this](StageData& stage, int row) {
        stage.name = "Stage " + std::to_string(row + 1);
        stage.id = allSceneStages[row];
    });
}

void StagesAsset::ResetData()
{
    BaseAsset::ResetData();
    for (const auto& stage : list) {
        // The blank record supplies the defaults; processIndex and totalPass are put into it
        // first, so that the copy leaves those two unchanged.
        StageSaveData blank;
        blank.processIndex = stage->processIndex;
        blank.totalPass = stage->totalPass;
        CopyPlayRecord(blank, *stage);
    }
}

} // namespace liftora
