/*
 * Answers from the current player, the remote unlock levels and the purchases whether a button is
 * shown. Most cases are a level gate through `HasReached`; the offers also disappear once what
 * they sell is held.
 */
#include "game/features/main/UIButtonClass.h"

#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/offers/VipState.h"
#include "game/services/remoteconfig/RemoteValues.h"

namespace liftora {

bool UIButtonClass::HasReached(int level)
{
    const PlayerData& player = *DataManager::CurrentPlayer();
    // With a gate of 5, a first customer (index 0) at level 4 fails, while one with index 1 passes
    // even at level 1.
    return player.level >= level || player.index > 0;
}

bool UIButtonClass::IsShowButton(ButtonType type)
{
    using Remote = ButtonOnScreenConfig;

    const PlayerData* player = DataManager::CurrentPlayer();
    // Must come before the cases, since `HasReached` dereferences the current player unchecked.
    if (!player)
        return false;
    switch (type) {
    case ButtonType::EquipmentBtn:
        return HasReached(Remote::LevelUnlockEquip());
    case ButtonType::FightBtn:
        return HasReached(DataManager::GameConfig().LvUnlockFighting);
    case ButtonType::AdsDollarBtn:
        return HasReached(Remote::LevelUnlockVideoCash());
    case ButtonType::AchievementBtn:
        return HasReached(Remote::LevelUnlockDailyQuest());
    case ButtonType::UpgradeBtn:
        return HasReached(Remote::LevelUnlockUpgrade());
    case ButtonType::X2IncomeBtn:
        return HasReached(Remote::LevelUnlockX2()) && !PlayerPrefSave::IsDoubleIncome();
    case ButtonType::VipBtn:
        // Looks at its own VIP type alone, so holding the monthly one leaves this button on; the
        // remove-ads button goes with either.
        return HasReached(Remote::LevelUnlockVipTrain()) && !VipState::IsVipHeld(VipType::VipWeek);
    case ButtonType::RemoveAdsBtn:
        return HasReached(Remote::LevelUnlockRemoveAds()) && !PlayerPrefSave::IsGoldMembership()
            && !VipState::IsAnyVipHeld();
    case ButtonType::CharBtn:
        // No level gate here: a first customer needs the championship or all exercises complete.
        return player->isChampion || player->index > 0 || DataManager::IsCompleteAllEx();
    case ButtonType::VipBtn2:
        return HasReached(Remote::LevelUnlockVipTrain2()) && !VipState::IsVipHeld(VipType::VipMonth);
    case ButtonType::TreasureBtn:
        return HasReached(Remote::LevelUnlockTreasure());
    case ButtonType::LeaderBoardBtn:
        return HasReached(Remote::LevelUnlockLeaderBoard());
    }
    return false;
}

} // namespace liftora
