/*
 * Draws the ladder from the number of opponents beaten; the opening fight is shown one win short
 * of the ladder's end.
 */
#include "game/battle/ladder/ProgressRanking.h"

#include "game/data/save/DataManager.h"

namespace liftora {

int ProgressRanking::ShownRank()
{
    return *DataManager::isFirstStoryTelling ? RankAsset::TopRank : DataManager::UserData()->rank;
}

void ProgressRanking::FillData()
{
    _rank = *DataManager::isFirstStoryTelling ? LadderLength - 1 : DataManager::CurrentPlayer()->lvBoss;
    for (int step = 0; step < int(iconTick.size()); ++step)
        iconTick[step]->SetActive(step < _rank);
    iconRank->SetSprite(DataManager::RankAsset().GetIconRank(ShownRank()));
    // Entry 0 belongs to the first win, so two wins read entry 1.
    imgFill->fillAmount = _rank > 0 ? fillAmountRank.at(_rank - 1) : 0;
}

} // namespace liftora
