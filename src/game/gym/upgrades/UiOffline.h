#pragma once

#include "game/framework/ui/BaseBox.h"

#include <optional>

namespace liftora {

class AdsBtn;
class RoundBonus;
class UIAnimation;

/// What the unlocked customers have earned in an absence: up to a cap, divided down, and raised by the upgrade.
double OfflineEarnings(double secondsAway);

/// Offline earnings that a launch has found, and that the popup has not paid yet.
struct OwedOffline {
    double coin = 0; ///< Worked out as the absence ended.
    double secondsAway = 0;
};

/// Adds the absence that this launch ends to what is owed, when it is long enough and the gym pays for one already.
/// It must run as the save is loaded, before anything stored replaces the time of the last save.
void OweTimeAway();
/// None when nothing is owed.
std::optional<OwedOffline> OwedOfflineEarnings();

/// Welcomes the player back with the offline earnings: plain, or multiplied by the wheel for an ad.
class UiOffline : public Popup<UiOffline, PathPrefabs::UI_OFFLINE> {
public:
    /// The coin and the seconds of what is owed, kept until the popup pays it, however the runs between end.
    static constexpr const char* KEY_OFFLINE_OWED = "KEY_OFFLINE_OWED";

    Ref<UIAnimation> uIAnimation;
    Ref<Label> txtCoin;
    Ref<Label> txtTime;
    Ref<RoundBonus> roundBonus;
    Ref<AdsBtn> adsBtn;
    Ref<Button> closeBtn;

    void Init();
    void OnBackKey() override { OnClickClose(); }

private:
    void OnAwake() override;

    void FillData();
    void OnClickClose();
    void TakeAdReward();
    /// What is owed has been credited.
    void SettleOwed() const;

    bool isPaid = false;
};

} // namespace liftora
