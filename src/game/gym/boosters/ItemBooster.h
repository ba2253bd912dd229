#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

std::string_view Name(TypeBooster type);
/// How long a booster lasts, in seconds.
int BaseLength(TypeBooster type);

/// The icon of a running booster, which counts it down and ends it. Hiding it pauses the count.
class ItemBooster : public Component {
public:
    TypeBooster typeBooster = TypeBooster::Autotap;
    Ref<Image> imgFill;
    Ref<Label> timeTxt;
    bool isUse = false; ///< A countdown has started and not ended.

    /// Runs for the base length plus `time`. A booster that is already running keeps the time it has left.
    void StartCountdownItem(float time);

private:
    Routine UseItem();
    void ShowTime();

    Task countdown;
    float _countTime = 0; ///< Seconds left.
    float _totalTime = 0;
};

/// A reward that grants a booster with extra time.
class ItemRewardWeight : public Component {
public:
    TypeBooster typeBooster = TypeBooster::Autotap;
    Ref<Label> txtReward;

    void FillData(int time);
    void UseItem() const;

private:
    int timeReward = 0; ///< Seconds.
};

} // namespace liftora
