#pragma once

#include "game/data/assets/BaseAsset.h"

#include <cstdint>

namespace liftora {

/// The play record of an arena.
struct StageSaveData : SaveData {
    int processIndex = 0;
    int totalPlay = 0;
    int star = 0;
    int process = 0;
    int score = 0;
    int combo = 0;
    float time = 0;
    std::int64_t totalTimePlay = 0;
    int totalRestart = 0;
    int totalReborn = 0;
    int totalPass = 0;
    int totalFail = 0;
    int totalComplete = 0;
    UnlockType unlockBy = UnlockType::Star;
};

struct StageData : StageSaveData { };

/// The arenas, from which each fight takes one at random.
class StagesAsset : public BaseAsset<StageData> {
public:
    std::vector<std::string> allSceneStages; ///< The arenas' names, which become the entries' ids.

    /// Unlocks a random stage and makes it current. Null for an empty catalog.
    StageData* GetRandom();
    /// Unlocks that stage, if there is one, and makes it current. Gives the current stage.
    StageData* GetStageByIndex(int index);
    int TotalStar() const;

    std::vector<StageSaveData> stageSaveList() const;
    void ConvertToData(const std::vector<StageSaveData>& records);

    void AddAllStages();
    void ResetData() override;
};

} // namespace liftora
