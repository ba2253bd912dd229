#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/device/AdMediation.h"

#include <map>

namespace liftora {

/// Shows the game's own advertisements, from the templates "Ads/FullScreen" and "Ads/Banner". Nothing is fetched and
/// nothing is earned.
class HouseAds final : public engine::AdMediation, public engine::Entity {
public:
    static constexpr float RewardSeconds = 5; ///< Real time for which a rewarded ad must run.

    // For trying out how the game copes. Loads also fail while the device is offline.
    bool failsToLoad = false;
    bool failsToDisplay = false;

    /// The format's name while a full-screen ad shows; otherwise empty.
    std::string Showing() const { return card ? shown.format : std::string(); }

    void Initialize(const std::string& applicationKey, const std::string& userId, bool hasConsent) override;
    bool IsInitialized() const override { return isInitialized; }
    void Load(engine::AdFormat format, const std::string& adUnit) override;
    bool IsReady(engine::AdFormat format, const std::string& adUnit) const override;
    void Show(engine::AdFormat format, const std::string& adUnit, const std::string& placement) override;
    void ShowBanner(const std::string& adUnit, engine::Color background) override;
    void DestroyBanner() override;

private:
    void Soon(std::function<void()> notify);
    void Display(engine::AdFormat format);
    void TellDisplayed(engine::AdFormat format, const engine::AdInfo& info);
    void Close(engine::AdFormat format, bool watchedToTheEnd);

    std::map<engine::AdFormat, std::string> loadedUnits;
    engine::Ref<engine::Object> card;
    engine::Ref<engine::Object> banner;
    engine::AdInfo shown;
    engine::Task displayNotice;
    bool isInitialized = false;
};

} // namespace liftora
