/*
 * Runs the interstitial, rewarded and banner ads, and passes on the revenue of all formats. Once
 * the ad service is initialised, it loads the first ads and listens to their events. A failed load
 * is tried again after a growing delay, and an ad that is over, shown or not, brings on the next
 * load. While a full-screen ad is up, a flag on AdsOpenManager holds app-open ads back. The reward
 * for a video waits in one callback, which is run at most once.
 */
#include "game/services/ads/MaxManager.h"

#include "engine/device/AdMediation.h"
#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/DeviceIdentifier.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/VipState.h"
#include "game/framework/ui/ToastManager.h"
#include "game/framework/util/Singleton.h"
#include "game/services/ads/AdsOpenManager.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

namespace {

constexpr int MostRetries = 14;
constexpr int LongestRetryExponent = 6;

AdMediation& Ads()
{
    return Service<AdMediation>();
}

/// Keeps app-open ads away while another full-screen ad shows.
void SetBusy(bool AdsOpenManager::*flag, bool isBusy)
{
    if (AdsOpenManager::instance)
        (*AdsOpenManager::instance).*flag = isBusy;
}

} // namespace

void MaxManager::Awake()
{
    KeepFirst(instance, *this);
}

void MaxManager::Start()
{
    // Added before Initialize, so that the answer cannot arrive unheard.
    Ads().initialized.Add(this, &MaxManager::OnSdkInitialized);
    Ads().Initialize(SDK_KEY, DeviceIdentifier(), true);
}

void MaxManager::OnSdkInitialized()
{
    LoadInterstitial();
    LoadRewardedAd();
    // Waits until now because AdsOpenManager refuses to load before the service is initialised.
    if (AdsOpenManager::instance)
        AdsOpenManager::instance->Init();
    SubscribeToInterstitials();
    SubscribeToRewardedAds();
    // App-open and banner ads are included, so the revenue of every format goes through one
    // handler.
    for (const AdFormat format : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        Ads().On(format).revenuePaid.Add(this, &MaxManager::OnRevenuePaid);
}

void MaxManager::SubscribeToInterstitials()
{
    AdMediation::Notifications& on = Ads().On(AdFormat::Interstitial);
    on.loaded.Add(this, [this](const AdInfo&) {
        GameTracking::LogEventAdsInterRequestLoaded();
        // A success gives the next run of failures its full number of retries, from the shortest
        // delay.
        retryAttemptInter = 0;
    });
    on.loadFailed.Add(this, [this](const AdInfo&) {
        GameTracking::LogEventAdsInterRequestFailed();
        RetryLater(retryAttemptInter, &MaxManager::LoadInterstitial);
    });
    on.displayed.Add(this, [](const AdInfo& ad) { GameTracking::LogEventAdsInterSuccess(ad.placement); });
    // A failed display leaves the time of the last interstitial alone, so the next one need not
    // wait for the interval.
    on.displayFailed.Add(this, [this](const AdInfo&) { OnInterstitialOver(); });
    on.hidden.Add(this, [this](const AdInfo&) {
        // The interval runs from the closing of the ad, so the time spent watching it does not
        // count.
        lastTimeShowInter = Time::Elapsed(TimeBase::Real);
        OnInterstitialOver();
    });
}

void MaxManager::SubscribeToRewardedAds()
{
    AdMediation::Notifications& on = Ads().On(AdFormat::Rewarded);
    on.loaded.Add(this, [this](const AdInfo&) {
        GameTracking::LogEventAdsRewardRequestLoaded();
        retryAttemptReward = 0;
    });
    on.loadFailed.Add(this, [this](const AdInfo&) {
        GameTracking::LogEventAdsRewardRequestFailed();
        RetryLater(retryAttemptReward, &MaxManager::LoadRewardedAd);
    });
    on.rewardReceived.Add(this, &MaxManager::OnRewardReceived);
    on.displayFailed.Add(this, [this](const AdInfo&) { OnRewardedAdOver(); });
    // Closing the ad gives no reward by itself; that depends on the separate reward event.
    on.hidden.Add(this, [this](const AdInfo&) { OnRewardedAdOver(); });
}

void MaxManager::LoadInterstitial()
{
    GameTracking::LogEventAdsInterLoadRequest();
    Ads().Load(AdFormat::Interstitial, interstitialsID.Id());
}

void MaxManager::LoadRewardedAd()
{
    GameTracking::LogEventAdsRewardLoadRequest();
    Ads().Load(AdFormat::Rewarded, rewardID.Id());
}

void MaxManager::RetryLater(int& attempts, void (MaxManager::*load)())
{
    // The waits are 2, 4, 8, 16 and 32 seconds and then 64 each time. After 14 retries, about 638
    // seconds of waiting in all, the next failure schedules nothing. The counter is passed by
    // reference, so each format keeps its own.
    if (++attempts <= MostRetries)
        After(float(1 << std::min(attempts, LongestRetryExponent)), load);
}

bool MaxManager::MayShowInterstitial() const
{
    // Membership, VIP and the trial benefit each rule an interstitial out. The first customer must
    // also be above the remote level and not just at it: with a limit of 5, ads start at level 6.
    return !PlayerPrefSave::IsGoldMembership() && !VipState::IsAnyVipHeld() && !DailyLoginManager::IsTrialVipBenefit()
        && DataManager::PlayersAsset().At(0).level > FirebaseManager::LevelUnlockInter()
        && Time::Elapsed(TimeBase::Real) - lastTimeShowInter >= FirebaseManager::live->timeOutInter;
}

void MaxManager::ShowInterstitialAds(const std::string& pos)
{
    if (!MayShowInterstitial())
        return;
    if (!Ads().IsReady(AdFormat::Interstitial, interstitialsID.Id())) {
        GameTracking::LogEventAdsInterRequestNotReady();
        return;
    }
    Ads().Show(AdFormat::Interstitial, interstitialsID.Id(), pos);
    SetBusy(&AdsOpenManager::isBusyInter, true);
    GameTracking::LogEventAdsInterRequestReady();
}

void MaxManager::OnInterstitialOver()
{
    // Reached after a closed ad and after a failed display alike; without it, app-open ads would
    // stay blocked.
    SetBusy(&AdsOpenManager::isBusyInter, false);
    HandSuggestClick::DoClick();
    LoadInterstitial();
}

void MaxManager::ShowRewardAds(const std::string& pos, Action successCallBack)
{
    // When no video is ready the callback is dropped without being run, so the caller gets no
    // reward and no notice.
    if (!Ads().IsReady(AdFormat::Rewarded, rewardID.Id())) {
        if (GameUIManager::Instance)
            ToastManager::Show("Video Reward is not ready to show");
        GameTracking::LogEventAdsRewardRequestNotReady();
        return;
    }
    // Stored before the ad is shown, so that the reward event finds it. It also replaces a
    // callback left by an earlier video that was closed without paying.
    rewardSuccessCallback = std::move(successCallBack);
    GameTracking::LogEventAdsRewardRequestReady();
    GameTracking::LogEventAdsRewardShow(pos);
    SetBusy(&AdsOpenManager::isBusyReward, true);
    Ads().Show(AdFormat::Rewarded, rewardID.Id(), pos);
}

void MaxManager::OnRewardReceived(const AdInfo&)
{
    // Taken out first, so that a service which reports a reward twice pays it once.
    const Action reward = std::exchange(rewardSuccessCallback, nullptr);
    if (!reward)
        return;
    reward();
    // Counted before the main screen checks its daily video notice, so that the check can include
    // this video.
    DailyLoginManager::CountVideo();
    if (UIMainScreen::Instance)
        UIMainScreen::Instance->CheckShowDailyVideoNoti();
}

void MaxManager::OnRewardedAdOver()
{
    // Nothing is paid here, and the stored callback is left alone, so a reward reported after the
    // ad has closed is still given.
    SetBusy(&AdsOpenManager::isBusyReward, false);
    HandSuggestClick::DoClick();
    LoadRewardedAd();
}

void MaxManager::ShowBanner()
{
    *isCallShowBanner = true;
    Ads().ShowBanner(bannerID.Id(), colors::White);
}

void MaxManager::DestroyBanner()
{
    Ads().DestroyBanner();
}

void MaxManager::OnRevenuePaid(const AdInfo& ad)
{
    // Only the analytics event depends on Firebase; the attribution report below is sent either
    // way.
    if (FirebaseManager::IsAvailable()) {
        Service<Analytics>().LogEvent({"ad_impression",
            {{"ad_platform", "AppLovin"}, {"ad_source", ad.network}, {"ad_unit_name", ad.adUnit},
                {"ad_format", ad.format}, {"value", ad.revenue}, {"currency", "USD"}}});
    }
    Service<Attribution>().ReportAdRevenue(
        {"applovin_max_sdk", ad.revenue, "USD", ad.network, ad.adUnit, ad.placement});
}

} // namespace liftora
