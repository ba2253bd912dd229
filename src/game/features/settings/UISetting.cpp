#include "game/features/settings/UISetting.h"

#include "engine/device/Device.h"
#include "game/data/save/DataManager.h"
#include "game/features/story/StoryTellingManager.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {

void UISetting::OnAwake()
{
    storyBtn->onClick.Add(this, &UISetting::ReplayStory);
    closeBtn->onClick.Add(this, &UISetting::DestroyBox);
}

void UISetting::ReplayStory()
{
    GameTracking::LogEvent("WatchAgainStory");
    *StoryTellingManager::isWatchAgain = true;
    // The gym starts anew after the comic: it rebuilds the register from the store, and counts the time away from
    // the last save.
    DollarRegisterManager::Instance->SaveDollarDepositValue();
    DataManager::SaveGameData();
    Scenes::Load("StoryTelling");
}

void ItemMoreGame::Btn_Install_Click()
{
    ThisDevice().OpenUrl(linkStoreAndroid);
}

} // namespace liftora
