/*
 * Loads an app-open ad ahead of time and shows it when the game resumes, if the player is not
 * exempt, no other ad is up and the interval has passed. A show that finds nothing loaded starts a
 * load and gives up, so that the next attempt may succeed. Closing an ad loads its successor.
 */
#include "game/services/ads/AdsOpenManager.h"

#include "engine/device/AdMediation.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/offers/VipState.h"
#include "game/framework/flow/LoadingScene.h"
#include "game/framework/util/QualityControl.h"
#include "game/framework/util/Singleton.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

void AdsOpenManager::Awake()
{
    KeepFirst(instance, *this);
}

void AdsOpenManager::OnPause(bool paused)
{
    if (!paused)
        ShowOpenAds("Back_To_Game");
}

void AdsOpenManager::Init()
{
    Log::Error("dasko: init OpenAds");
    AdMediation::Notifications& on = Service<AdMediation>().On(AdFormat::AppOpen);
    on.loaded.Add(this, [](const AdInfo&) { GameTracking::LogEventAdsOpenRequestLoaded(); });
    on.loadFailed.Add(this, [](const AdInfo&) { GameTracking::LogEventAdsOpenRequestFailed(); });
    // The ad reports back later, so the position is read from the member that ShowOpenAds filled.
    on.displayed.Add(this, [this](const AdInfo&) { GameTracking::LogEventAdsOpenSuccess(possitionC); });
    on.hidden.Add(this, [this](const AdInfo&) {
        HandSuggestClick::DoClick();
        LoadOpenAds();
    });
    // Comes after the handlers are added, so that the result of this first load is heard.
    LoadOpenAds();
}

void AdsOpenManager::LoadOpenAds()
{
    auto& ads = Service<AdMediation>();
    // The exemptions here are fewer than in MayShow: a VIP still has ads loaded, and is only
    // spared the showing.
    if (*QualityControl::isLowMem || !ads.IsInitialized() || PlayerPrefSave::IsGoldMembership())
        return;
    GameTracking::LogEventAdsOpenLoadRequest();
    Log::Info("dasko: start load open ads{}", AdUnit());
    ads.Load(AdFormat::AppOpen, AdUnit());
}

bool AdsOpenManager::MayShow() const
{
    const bool isExempt = *QualityControl::isLowMem || VipState::IsAnyVipHeld() || PlayerPrefSave::IsGoldMembership();
    // With an interval of 60 and an ad shown at 500, the next is due from 560. The starting value
    // of -1000 makes the first ad due at once for any interval up to 1000.
    const bool isDue = Time::Elapsed(TimeBase::Real) - lastTimeShowOpenAds >= FirebaseManager::live->interval_OpenAds;
    return !isExempt && !isBusyInter && !isBusyReward && *LoadingScene::isDoneLoading && isDue;
}

void AdsOpenManager::ShowOpenAds(std::string possition)
{
    if (!MayShow())
        return;
    possitionC = std::move(possition);
    GameTracking::LogEventAdsOpenRequest(possitionC);
    Log::Info("dasko: try to show open ads");
    ShowAdIfReady();
}

void AdsOpenManager::ShowAdIfReady()
{
    if (!isAdsReady()) {
        GameTracking::LogEventAdsOpenRequestNotReady();
        LoadOpenAds();
        return;
    }
    GameTracking::LogEventAdsOpenRequestReady();
    // Set only when an ad is really asked for, so an attempt that found none ready does not use up
    // the interval.
    lastTimeShowOpenAds = Time::Elapsed(TimeBase::Real);
    Service<AdMediation>().Show(AdFormat::AppOpen, AdUnit(), possitionC);
}

bool AdsOpenManager::isAdsReady() const
{
    return Service<AdMediation>().IsReady(AdFormat::AppOpen, AdUnit());
}

} // namespace liftora
