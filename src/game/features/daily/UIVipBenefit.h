#pragma once

#include "game/Engine.h"
#include "game/features/offers/VipState.h"

namespace liftora {

/// The widget of a VIP trial, which keeps that VIP switched on while it counts down. Only real time in the gym counts.
class UIVipBenefit : public Component {
public:
    Ref<Image> fillImg, iconVipImg, iconBgImg;
    Sprite vipWeekSprite, vipMonthSprite, vipWeekBgSprite, vipMonthBgSprite;
    Ref<Label> timeTxt;

    /// Starts a new trial in the gym, in place of one that runs.
    static void StartTrial(VipType type, float seconds);

    /// Starts or resumes the stored trial.
    void StartCountdownBenefit();

private:
    void OnDisable() override;
    Routine CountDown(VipType type);
    void Begin(VipType type);
    void ShowTime(float secondsLeft);
    void End(VipType type);

    Task countdown;
};

} // namespace liftora
