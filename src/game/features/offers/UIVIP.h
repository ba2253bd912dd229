#pragma once

#include "game/features/offers/ExtraPopups.h"
#include "game/features/offers/VipState.h"

#include <array>

namespace engine {
class PageView;
} // namespace engine

namespace liftora {

/// The two VIP packs, one to a page: first the month's, then the week's. A player who holds one sees only the page
/// that was asked for.
class UIVIP : public ExtraPopup<UIVIP, PathPrefabs::UI_VIP_WEEK> {
public:
    Ref<PageView> scrollSnap;
    Ref<Object> fakeIcon2; ///< The week's icon; `fakeIcon` is the month's.
    Ref<Object> tabInfo;
    std::array<Ref<Object>, 2> listTabOff; ///< Each dims its page's dot.
    Ref<Button> privacyPolicyBtn, termsOfUseBtn;

    static UIVIP& Setup(VipType type);

    void GoToPage(VipType type, bool atOnce = false);

private:
    void OnAwake() override;
    void OnStart() override;
    void ChangePage() { GoToPage(_vipType, true); }
    void ValidateTabs();
    Object& FlyingIcon() const override;
    Object& HomeButton() const override;

    VipType _vipType = VipType::VipMonth;
    int _currentPopup = 0; ///< The page that is centred.
};

/// One page of `UIVIP`. Its pack is granted at once, with dollars on top.
class VIPItem : public Component {
public:
    Ref<UIVIP> uiVip;
    Ref<Button> buyBtn, arrowBtn;
    Ref<Label> dollarRewardTxt;
    VipType vipType = VipType::VipWeek;

private:
    void Awake() override;
    void OnEnable() override;
    void OnClickBuyBtn();
    VipType OtherType() const { return vipType == VipType::VipWeek ? VipType::VipMonth : VipType::VipWeek; }

    double DollarReward() const { return _totalIncome * _vipBonus; }

    double _totalIncome = 0; ///< Of all customers, when the page was shown.
    int _vipBonus = 0;
};

} // namespace liftora
