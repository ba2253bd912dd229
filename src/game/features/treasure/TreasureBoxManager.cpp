/*
 * Draws rewards, takes packs out of the stored box count and counts down the wait between ad
 * boxes. The running value lives in countdownTime; OnPause stores it and Start resumes from what
 * was stored, so time with the game closed does not shorten the wait.
 */
#include "game/features/treasure/TreasureBoxManager.h"

#include "game/framework/util/Singleton.h"
#include "game/gym/equipment/EquipmentManager.h"

#include <algorithm>

namespace liftora {

bool TreasureBoxManager::TakePack()
{
    if (!HasPack())
        return false;
    CurrentTreasureBox.Set(CurrentTreasureBox() - BoxesPerPack);
    return true;
}

std::string TreasureBoxManager::OpenPackText()
{
    return fmt::format("OPEN ({}/{})", CurrentTreasureBox(), BoxesPerPack);
}

void TreasureBoxManager::Awake()
{
    KeepFirst(Instance, *this);
}

void TreasureBoxManager::Start()
{
    if (RemainCountdownTime() > 0)
        StartCountdownTime(RemainCountdownTime());
}

void TreasureBoxManager::OnPause(bool paused)
{
    if (paused && countdownTime > 0)
        RemainCountdownTime.Set(countdownTime);
}

void TreasureBoxManager::StartCountdownTime(float totalTime)
{
    if (CurrentAdsDaily() <= 0)
        return;
    // Two routines at once would both write countdownTime.
    cooldown.Stop();
    countdownTime = totalTime;
    cooldown = StartRoutine(CountDown());
}

Routine TreasureBoxManager::CountDown()
{
    // Counted in double: a frame is too small a step for a float that holds half an hour.
    for (double left = countdownTime; left > 0;) {
        co_await NextFrame();
        left -= Time::RealDelta();
        countdownTime = float(std::max(left, 0.0));
    }
    // Otherwise the next Start would resume a cooldown that has already ended.
    RemainCountdownTime.Set(0);
}

const EquipmentInformation& TreasureBoxManager::RandomReward()
{
    randomRewardType = Random::Pick(EquipmentTypes);
    std::vector<int> unfinished;
    for (int id = 0; id < EquipmentManager::ItemsPerType; ++id) {
        if (!equipmentManager->ProgressOf(randomRewardType, id).IsMax())
            unfinished.push_back(id);
    }
    // With only items 1 and 2 unfinished, one of those two is picked; when all are at the top
    // level, item 0 is returned.
    return EquipmentManager::ItemOf(randomRewardType, unfinished.empty() ? 0 : Random::Pick(unfinished));
}

} // namespace liftora
