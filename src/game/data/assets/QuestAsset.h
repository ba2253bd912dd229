#pragma once

#include "game/data/assets/BaseAsset.h"

namespace liftora {

/// What the save keeps of a quest.
struct QuestSaveData : SaveData {
    bool isComplete = false;
    int level = 0;
    int countQuest = 0; ///< Actions counted at this level.
};

struct QuestData : QuestSaveData {
    std::vector<int> NumberOfAction; ///< By level; for the level quest, by customer.
    std::vector<int> RewardAmount; ///< Dollars, by level.
};

/// A row of the quests' source table.
struct DataQuest {
    std::string NameQuest;
    std::vector<int> NumberOfAction;
    std::vector<int> RewardAmount;
};

/// The JSON wrapper of the quest import: {"DataQuest": [...]}.
struct ListDataQuest {
    std::vector<liftora::DataQuest> DataQuest;

    static ListDataQuest Parse(const std::string& text);
};

/// The quests. The game counts towards each by its position, and the save matches them by it too.
class QuestAsset : public BaseAsset<QuestData> {
public:
    /// The positions in the catalog.
    enum Position {
        UpgradeExercises,
        ReachLevel, ///< Its `id` gathers the names of the customers who have claimed it.
        UnlockExercises,
        WinFights,
        MultiplyOffline,
        UseIncomeBooster,
        UseSpeedBooster,
        PositionCount
    };

    std::string data_quest; ///< JSON of a `ListDataQuest`.
    std::vector<DataQuest> listQuestDatas;

    std::vector<QuestSaveData> itemSaveList() const;
    void ConvertToData(const std::vector<QuestSaveData>& records);

    void AddAll();
    void ResetData() override;
};

} // namespace liftora
