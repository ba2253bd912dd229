#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

class OfferLane;

/// An offer that flies across the gym: tapping it and watching an ad grants its booster.
class ItemRewardAds : public Component {
public:
    TypeBooster typeItem = TypeBooster::Autotap;
    Ref<Object> posMoveCanvas; ///< Its active children mark the path.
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
    /// Sets out along `path` from its start.
    void Fly(std::vector<Vec3> path, float seconds);
    /// Takes up the path as it now lies.
    void Reroute();
    static float LengthOf(const std::vector<Vec3>& path);

    void Earn();
    void Grant();
    Routine PlayGrant();

    Ref<OfferLane> lane; ///< What lays the path, if anything does.
    Task endOfFlight;
    Task grantAnimation;
    bool isOwed = false;
    double flightEnds = 0; ///< Seconds of real time.
    float flightTime = 0; ///< Seconds.
    float speed = 0; ///< World units a second; 0 until it sets out.
};

} // namespace liftora
