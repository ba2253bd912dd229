#pragma once

#include "game/Engine.h"

namespace engine {
struct AdInfo;
} // namespace engine

namespace liftora {

/// The game's one way to the ad service. It keeps an interstitial and a rewarded ad loaded, shows them under the
/// game's rules, shows and removes the banner, and reports what each impression earned. It lives for the whole run.
class MaxManager : public Component {
public:
    /// An ad unit.
    struct AdsId {
        std::string id_Android;
        std::string id_Ios;

        const std::string& Id() const { return id_Android; }
    };

    static inline Ref<MaxManager> instance;
    static inline PerRun<bool> isCallShowBanner; ///< The banner has been asked for in this run.

    std::string SDK_KEY;
    AdsId interstitialsID;
    AdsId rewardID;
    AdsId bannerID;

    /// `successCallBack` runs once if the ad pays out. With no ad loaded the player gets a toast.
    void ShowRewardAds(const std::string& pos, Action successCallBack);
    /// Does nothing for a player who is free of ads, too new, or has just seen one.
    void ShowInterstitialAds(const std::string& pos);
    void ShowBanner();
    void DestroyBanner();

    void LoadInterstitial();
    void LoadRewardedAd();

private:
    void Awake() override;
    void Start() override;

    void OnSdkInitialized();
    void SubscribeToInterstitials();
    void SubscribeToRewardedAds();
    void RetryLater(int& attempts, void (MaxManager::*load)());
    bool MayShowInterstitial() const;
    void OnInterstitialOver();
    void OnRewardedAdOver();
    void OnRewardReceived(const AdInfo&);
    void OnRevenuePaid(const AdInfo& ad);

    int retryAttemptInter = 0;
    int retryAttemptReward = 0;
    double lastTimeShowInter = -100; ///< Real time at which the last one closed.
    Action rewardSuccessCallback;
};

} // namespace liftora
