#pragma once

#include "game/Engine.h"
#include "game/features/offers/VipState.h"

namespace liftora {

class Beckon;
class UIAnimation;
class UiBooster;

/// The gym's heads-up screen: the main buttons, their badges and the booster bar. It also turns touches on the gym
/// itself into the taps that speed the trainee up.
class UIMainScreen : public Component {
public:
    static inline Ref<UIMainScreen> Instance;

    Ref<UIAnimation> uiCustomer;
    Ref<UiBooster> uiBooster;
    Ref<Object> specialSlot; ///< Holds the two VIP buttons.
    Ref<Object> adsDollar;
    Ref<Button> settingBtn, fightBtn, fightSugBtn, charBtn, achievementBtn, dailyVideoBtn, upgradeBtn, upgradeBtnTut;
    Ref<Button> treasureBtn, leaderBoardBtn, equipmentBtn, x2IncomeBtn, vipBtn, vipBtn2, removeAdsBtn;
    // Badges
    Ref<Object> notiFighting, notiCustumer, notiUpgrade, dailyVideoNoti, equipmentNoti, treasureBoxNoti;
    Ref<Object> tagNotiFreeDollar, tagNotiExchangeGold;
    Ref<Beckon> animNotifiFight;
    // What leads to the first customer's final fight
    Ref<Object> handSuggestFight, tutFocusFight, maskFightSuggest, blockRaycast;
    // The trainers' speech bubbles
    Ref<Object> boyTalk, girlTalk;

    void Hide();
    void CheckShowAllButton();
    /// Brings up to date what depends on the VIP packs and the other extras.
    void ValidateSpecialSlot();

    void CheckShowNotiFight();
    /// The hand at the fight button, for a fully trained customer.
    void CheckShowFightHint();
    void CheckShowTutUnlockCharacter();
    void CheckShowDailyVideoNoti();
    void SetActiveNotiClaimIap(bool isOn) { tagNotiFreeDollar->SetActive(isOn); }
    void SetActiveNotiExchangeGold(bool isOn) { tagNotiExchangeGold->SetActive(isOn); }
    void CheckShowEquipmentNotification(bool isOn) { equipmentNoti->SetActive(isOn); }
    void ShowNotiCharRevenue();
    void HideNotiCharRevenue() { notiCustumer->SetActive(false); }
    /// Scrolls the customer panel back to its top.
    void ResetUiCustomer();

    // The trainers that extras bring.
    void SpawnBoyPt();
    void SpawnGirlPt();
    void DeActivePt();

    // The buttons' actions that others also call.
    void OnClickVipBtn(VipType type);
    void OnClickRemoveAdsBtn();
    void OnClickX2IncomeBtn();
    void OnClickNoelBtn();
    void OnClickChangeTheme();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Init();
    void ShowExtrasButtons();
    void BtnTapScreenClick();
    void OnEnoughFightHandle();
    void OnShowWarningHandle(bool isShow);
    void CheckShowUpgradeNoti();

    void OnClickSettingBtn();
    void OnClickFightSugBtn();
    void OnClickFightBtn();
    void BtnCustomerClick();
    void OnClickLeaderBoardBtn();
    void CheckVersionLeaderBoard();
    void OnClickEquipmentBtn();
    void OnClickTreasureBtn();
    void OnClickUpgradeBtn();
    void OnClickUpgradeBtnTut();
    void OnClickDailyVideoBtn();

    static inline PerRun<bool> isAlreadyShowFightBlock; ///< The final fight's mask shows once in a run.

    Ref<UIAnimation> _anim;
    Ref<Object> boyPt, girlPt;
    double _lastTimeChangeTheme = -100; ///< Real time.
};

} // namespace liftora
