/*
 * Creates the long-lived managers under the root it is given and fills in the references, paths,
 * texts and ad ids that some of them need. The order of the calls is the order in which the
 * managers run, so moving a line changes what is ready when. Reminder texts come from asset files,
 * the ad ids from `Setting`.
 */
#include "scenes/start/Managers.h"

#include "engine/storage/Assets.h"
#include "game/battle/ladder/GameStatisticsManager.h"
#include "game/data/save/DataManager.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/BoxController.h"
#include "game/framework/util/LocalizedManager.h"
#include "game/framework/util/QualityControl.h"
#include "game/framework/util/QualityManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/services/ads/AdsOpenManager.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/remoteconfig/FirebaseManager.h"
#include "scenes/leaderboard/LeaderboardScreens.h"

namespace liftora {
namespace {

// Gives the manager an object of its own, named after its class once the component exists to ask.
// The reference returned is for callers that have fields to set.
template <class T>
T& Manager(Object& root)
{
    T& manager = root.AddChild({}).Add<T>();
    manager.Owner().SetName(manager.ClassName());
    return manager;
}

// Wraps each text of the list at `path` in a `NotiData`, in the list's order; an empty list gives
// no reminders.
std::vector<NotiData> ReadReminders(std::string_view path)
{
    std::vector<NotiData> reminders;
    for (std::string& text : Assets::ReadTextList(path))
        reminders.push_back({std::move(text)});
    return reminders;
}

} // namespace

// They wake, start, pause and quit in this order. The save is loaded after they have started.
void AddLongLivedManagers(Object& root)
{
    Manager<QualityControl>(root);
    Manager<EventDispatcher>(root);
    Manager<GameStateManager>(root);
    Manager<BoxController>(root);
    Manager<SoundManager>(root);
    Manager<LocalizedManager>(root);
    Manager<QualityManager>(root).Owner().Add<DontDestroyV2>();

    Manager<DataManager>(root);
    AddLeaderBoardManager(root);
    Manager<GameStatisticsManager>(root);
    Manager<DailyLoginManager>(root); // Before the treasure boxes, whose cooldown a new day ends.
    auto& equipment = Manager<EquipmentManager>(root);
    // Needs the equipment manager made just above, which is why that reference was kept.
    Manager<TreasureBoxManager>(root).equipmentManager = equipment;

    auto& dollarRegister = Manager<DollarRegisterManager>(root);
    dollarRegister.dollarDepositType1 = "UI/DollarDeposit1";
    dollarRegister.dollarDepositType2 = "UI/DollarDeposit2";

    auto& reminders = Manager<NotificationManager>(root);
    // The index must match the order in `ReminderFiles`: 0 is one day away, 1 is three.
    reminders.arNoticeOffLine1Day = ReadReminders(ReminderFiles[0]);
    reminders.arNoticeOffLine3Day = ReadReminders(ReminderFiles[1]);
}

void AddServiceManagers(Object& root)
{
    Manager<FirebaseManager>(root);
    auto& ads = Manager<MaxManager>(root);
    ads.SDK_KEY = Setting("adsKey");
    ads.interstitialsID = {Setting("interstitialAdUnit")};
    ads.rewardID = {Setting("rewardedAdUnit")};
    ads.bannerID = {Setting("bannerAdUnit")};
    auto& openAds = Manager<AdsOpenManager>(root);
    // One id serves both platforms.
    openAds.idOpenAds_Android = openAds.idOpenAds_iOS = Setting("appOpenAdUnit");
    openAds.mode = AdsOpenManager::ADS_BUILD_MODE::PRODUCT_MODE;
}

} // namespace liftora
