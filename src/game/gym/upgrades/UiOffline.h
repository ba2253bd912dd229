#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

class AdsBtn;
class RoundBonus;
class UIAnimation;

/// What the unlocked customers have earned in an absence: up to a cap, divided down, and raised by the upgrade.
double OfflineEarnings(double secondsAway);

/// Welcomes the player back with the offline earnings: plain, or multiplied by the wheel for an ad.
class UiOffline : public Popup<UiOffline, PathPrefabs::UI_OFFLINE> {
public:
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
    void OnStart() override;

    void FillData();
    void OnClickClose();
    void TakeAdReward();
};

} // namespace liftora
