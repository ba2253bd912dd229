/*
 * Works out how far a quest has come and moves it on once claimed. Claims of the level quest are
 * recorded as customer names in the quest's `id`, where `ProgressOf` looks them up.
 */
#include "game/features/quests/QuestRules.h"

#include "game/data/save/DataManager.h"

namespace liftora {

bool IsLevelQuest(const QuestData& quest)
{
    return quest.index == QuestAsset::ReachLevel;
}

QuestProgress ProgressOf(const QuestData& quest)
{
    const int reward = quest.RewardAmount.at(quest.level);
    if (!IsLevelQuest(quest)) {
        const int target = quest.NumberOfAction.at(quest.level);
        return {std::min(quest.countQuest, target), target, reward};
    }
    const PlayerData& customer = *DataManager::CurrentPlayer();
    // Picked by customer, not by quest level; a stored 9 means reaching level 10.
    const int target = quest.NumberOfAction.at(customer.index) + 1;
    return {std::min(customer.level, target), target, reward, quest.id.find(customer.name) != std::string::npos};
}

void AdvanceQuest(QuestData& quest)
{
    if (IsLevelQuest(quest))
        quest.id += DataManager::CurrentPlayer()->name + ";";
    else
        quest.countQuest = 0;
    // With three levels the index runs 0, 1, 2 and then stays at 2.
    quest.level = std::min(quest.level + 1, int(quest.NumberOfAction.size()) - 1);
}

} // namespace liftora
