#pragma once

#include "game/Engine.h"

#include <string>

namespace liftora {

/// Shows a full-screen ad when the game starts and when the player comes back to it: paced by a remote interval, and
/// never over another ad. It keeps one loaded, and lives for the whole run.
class AdsOpenManager : public Component {
public:
    /// In test mode it asks for an empty ad unit, which the service refuses.
    enum class ADS_BUILD_MODE { TEST_MODE, PRODUCT_MODE };

    static inline Ref<AdsOpenManager> instance;

    std::string idOpenAds_iOS;
    std::string idOpenAds_Android; ///< The one that is used.
    ADS_BUILD_MODE mode = ADS_BUILD_MODE::TEST_MODE;

    // Another full-screen ad is showing.
    bool isBusyReward = false;
    bool isBusyInter = false;

    /// Once the ad service is initialised.
    void Init();
    void LoadOpenAds();
    void ShowOpenAds(std::string possition);
    void ShowAdIfReady();
    bool isAdsReady() const;

private:
    void Awake() override;
    void OnPause(bool paused) override;
    bool MayShow() const;
    std::string AdUnit() const { return mode == ADS_BUILD_MODE::PRODUCT_MODE ? idOpenAds_Android : ""; }

    double lastTimeShowOpenAds = -1000; ///< Real time.
    std::string possitionC = "Back_To_Game";
};

} // namespace liftora
