#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

class ItemBooster;
class ItemRewardAds;
class UIAnimation;

/// The booster bar: a countdown icon for each booster that runs, and the round of offers that fly across the gym.
/// Everything stops when the game leaves the gym's idle state.
class UiBooster : public Component {
public:
    Ref<UIAnimation> uIAnimation;
    Ref<ItemBooster> itemAutotap, itemSpeed, itemX2Income;
    std::vector<Ref<ItemRewardAds>> rewardAds; ///< In the order in which they come.

    void Show();
    /// Tells everyone which boosters run, and starts the round of offers.
    void LoadBooster();

    /// Starts the wait for the next offer.
    void ShowItemAds();
    void ShowItem(TypeBooster type);
    void StopAllItem();
    /// Also ends the wait for the next offer.
    void StopCoroutineAds();

private:
    void OnEnable() override;

    void OnUseBoosterHandle(const MessengerBooster& message);
    void OnCompleteMovePathHanlde() { ShowItemAds(); }
    void StopBoosters();
    Routine OfferAfterDelay();
    std::array<Ref<ItemBooster>, 3> Icons() const { return {itemAutotap, itemSpeed, itemX2Income}; }

    Task nextOffer;
    std::size_t tempIndex = 0;
};

} // namespace liftora
