#pragma once

#include "game/Engine.h"

namespace liftora {

class AdsBtn;

/// The gym's watch-an-ad-for-dollars button. It slides in, pays a multiple of the income, and stays away for a while.
class UiRewardAdsMoney_v2 : public Component {
public:
    static inline Ref<UiRewardAdsMoney_v2> Instance;

    Ref<Object> adsMoney; ///< The button, as it is placed while it shows. It leaves by the left edge.
    Ref<Label> txtMoneyAds;
    Ref<AdsBtn> adsBtn;
    Ref<Object> handSuggest;

    void ShowAdsMoney();
    void SetShow(bool isShow);
    void UpdateCoinAds();
    void UpdateVipEff(bool isActive);
    void Btn_Ads_Money_Click();

private:
    void Awake() override;
    void OnEnable() override;
    /// Through `delay`, so that a claim made before it stops it, as it stops every later one.
    void Start() override { delay = After(0.5f, &UiRewardAdsMoney_v2::ShowAdsMoney); }

    void Pay();
    float HiddenX() const;

    Task delay;
    float shownX = 0;
    double _coinAds = 0;
};

} // namespace liftora
