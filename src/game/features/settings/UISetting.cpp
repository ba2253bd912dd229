#include "game/features/settings/UISetting.h"

#include "game/data/save/DataManager.h"
#include "game/features/story/StoryTellingManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/ui/UIManager.h"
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
    // Their countdowns end with the gym, and nothing would switch them off again.
    for (const TypeBooster booster : {TypeBooster::Autotap, TypeBooster::Speed, TypeBooster::Income})
        PostEvent(EventID::OnUseBooster, MessengerBooster{booster, false});
    Scenes::Load(AllSceneName::Comic);
}

void ItemMoreGame::Btn_Install_Click()
{
    UIManager::OpenUrl(linkStoreAndroid);
}

} // namespace liftora
