#pragma once

namespace liftora {

struct QuestData;

/// How a quest stands for the current customer. The level quest is met by that customer's level, once for each
/// customer; every other by its count.
struct QuestProgress {
    int progress = 0; ///< At most the target.
    int target = 0;
    int reward = 0; ///< Dollars.
    bool isClaimedByCustomer = false;

    bool IsClaimable() const { return progress >= target && !isClaimedByCustomer; }
};

bool IsLevelQuest(const QuestData& quest);
QuestProgress ProgressOf(const QuestData& quest);
/// Moves a claimable quest on to its next level. The last level repeats.
void AdvanceQuest(QuestData& quest);

} // namespace liftora
