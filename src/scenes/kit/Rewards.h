#pragma once

#include "game/gym/upgrades/RoundBonus.h"
#include "game/services/ads/AdsBtn.h"
#include "scenes/kit/Kit.h"

// The parts that the screens which pay rewards have in common.
namespace liftora::kit {

struct AdRewardParts {
    ButtonParts button;
    AdsBtn& look;
    Ref<Label> amount; ///< The object "amount", when there is one.
};
/// A rewarded-ad button that reads "GET", or "FREE" under a crown for a VIP, with room for an amount after that.
AdRewardParts AdRewardButton(Object& parent, std::string name, Place place, bool withAmount = false);
/// Gives a button that has an icon the VIP look, leaving its text alone.
AdsBtn& AddVipLook(const ButtonParts& button);

/// The reward wheel, twice as wide as high, in a node "roundBonus" that fills `parent`. `txtCoinGet` shows the
/// multiplied amount.
RoundBonus& Wheel(Object& parent, Place place, Label& txtCoinGet);

/// Lets the whole of a popup fade in and out.
UIAnimation& Fading(BaseBox& popup);

} // namespace liftora::kit
