#pragma once

#include "game/Engine.h"

#include <string_view>

namespace liftora {

/// Reports to analytics that the player took an extra.
void LogExtraTaken(std::string_view label);

/// Grants the gym's two plain extras, no ads and double income, at once and for good.
class PopupIAP : public Component {
public:
    static inline Ref<PopupIAP> Instance;

    Ref<Button> removeAdsBtn;
    Ref<Button> x2IncomeBtn;
    Ref<Object> imgX2; ///< Shows that double income is owned.

    /// Takes away the banner and the room that it had.
    static void RemoveBanner();

    void BuyRemoveAds(Action act = {});
    void BuyDoubleIncome(Action act = {});
    /// For a VIP, has the effect of no ads without granting that extra.
    void ActiveRemoveAds(bool isVipMember);

private:
    void Awake() override { Instance = this; }
    void Start() override;
};

} // namespace liftora
