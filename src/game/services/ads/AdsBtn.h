#pragma once

#include "game/Engine.h"

namespace liftora {

/// Goes on a rewarded-ad button. It shows whether the player, as a VIP, gets the reward without watching, and takes
/// whichever of the two roads that is.
class AdsBtn : public Component {
public:
    Sprite spNormal, spVipWeek, spVipMonth;
    Ref<Image> imgIcon;
    Ref<Label> txt; ///< Optional.
    bool isVipMem = false;

    void UpdateVipEff();
    /// Listens to the button that it is on.
    template <class Listener, class Function>
    void OnClick(Listener* listener, Function function)
    {
        Owner().Require<Button>().onClick.Add(listener, std::move(function));
    }

    /// Logs the click. Then `reward` runs at once for a VIP, and otherwise if the ad pays out. Either way it counts as
    /// one of the day's videos.
    void Claim(const std::string& position, Action reward) const;
    /// Logs the success, marked when it came without an ad.
    void LogSuccess(const std::string& position) const;

private:
    void OnEnable() override { UpdateVipEff(); }
};

} // namespace liftora
