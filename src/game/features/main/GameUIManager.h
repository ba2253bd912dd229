#pragma once

#include "game/framework/state/GameManagerBase.h"

namespace liftora {

class SafeArea;
class SkinManager;
class UIAnimation;
class UIMainScreen;
class UIVipBenefit;
class UiRewardAdsMoney_v2;
class UiScrollExercies;
struct ExerciseData;

/// The manager of the gym scene. It runs the scene's start, is the gym's end of the road to and from a fight, opens
/// what is due after an absence, and counts down to the shop's free dollars.
class GameUIManager : public GameManagerBase<GameUIManager> {
public:
    static inline Ref<GameUIManager> Instance;

    Ref<SafeArea> safeArea;
    Ref<UIVipBenefit> vipBenefit; ///< Hidden until a trial runs.
    Ref<Object> dollarRegisterPos; ///< Holds the deposits.
    std::vector<Ref<Object>> listSpawnDollarPos; ///< Where each deposit appears.
    Ref<SkinManager> modelEquipment; ///< The figure of the equipment screen.
    Ref<UIMainScreen> mainScreen;
    Ref<UiScrollExercies> uiExercise; ///< Optional.
    Ref<UIAnimation> uiCoin;
    Ref<UiRewardAdsMoney_v2> uiRewardAdsMoney;
    Ref<Object> dollarRegister;
    Ref<Object> idleObject; ///< The root of the gym's world.

    float countTimeFreeDollar = 0; ///< Whole seconds to the next free claim; 0 or less when one is due.
    DateTime lastTimeClaim;

    /// Shows the trial's widget and starts or resumes its countdown.
    void ActiveVipBenefitCountdown();
    /// The same, only while a trial runs.
    void ResumeVipTrial();
    /// Offers the VIP or remove-ads popup, if one is due.
    void CheckShowPopupAfterFighting();
    /// Moves the safe area's lower edge for the banner, or back.
    Routine ChangeSafeArea(bool isBannerAdsShow, Action FinishChangeView = {});
    /// Fills the loading panel's bar, between two waits of real time.
    Routine WaitForLoading(Action onComplete = {}, float time = 0, float timeDelayAfter = 0);
    void CheckToShowInterstitialAds(Action onDone = {});

    // For trying popups out.
    static void TestRate();
    static void TestLeaderBoardReward();
    static void TestSetName();

private:
    void Awake() override;
    void Start() override;

    void LoadGame(const std::any&) override;
    void InitGame(const std::any&) override { tween::Kill(*this); }
    void ReadyGame(const std::any&) override;
    void PlayGame(const std::any&) override;
    void WaitingGameComplete(const std::any&) override;

    void Init();
    void ShowGym();
    void ShowGymAfterFight();
    void CheckOffline();
    Routine CountdownTimeFreeDollarShop();

    static void PlayersAsset_OnChanged();
    static void ExercisesAsset_OnLevelUp();
    void OnUnlockExerciesHandle(ExerciseData& exercise);
    void OnBtnFightingClickHandle();
    void OnLoadGameFightHandle();
    void OnShowWarningHandle(bool isShow);
};

} // namespace liftora
