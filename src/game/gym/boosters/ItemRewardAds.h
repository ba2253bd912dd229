#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

/// An offer that flies across the gym: tapping it and watching an ad grants its booster.
class ItemRewardAds : public Component {
public:
    TypeBooster typeItem = TypeBooster::Autotap;
    Ref<Object> posMoveCanvas; ///< Its children mark the path.
    Ref<Label> txtReward;
    Ref<Object> iconVip;
    Ref<Object> targetPos; ///< Where it goes once it is granted.
    Ref<Object> handSuggest;

    void StartMove();
    /// Hides it. A booster that has been earned and not yet granted is granted now.
    void StopMove();
    void itemClick();

private:
    void Awake() override;
    void OnEnable() override;
    std::vector<Vec3> PathPoints() const;
    /// Flies on from where it is, through the path as it now lies, for what is left of its flight.
    void Reroute();

    void Earn();
    void Grant();
    Routine PlayGrant();

    Task endOfFlight;
    Task grantAnimation;
    bool isOwed = false;
    double flightEnds = 0; ///< Seconds of real time.
};

} // namespace liftora
