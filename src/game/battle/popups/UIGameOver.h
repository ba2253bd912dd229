#pragma once

#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/BaseBox.h"
#include "game/framework/ui/UIAnimation.h"

namespace liftora {

class AdsBtn;
class RoundBonus;

/// Ends every fight. The reward is paid in exactly one of three ways: multiplied by the wheel for an ad, at once on
/// the way to the next fight, or by the gym after Back. After the opening fight it leads on by itself and pays nothing.
class UIGameOver : public Popup<UIGameOver, PathPrefabs::UI_GAME_OVER> {
public:
    Ref<UIAnimation> anim; ///< When not wired, the one on its object.
    Ref<Object> panelWin, panelLose;
    Ref<RoundBonus> roundBonus;
    Ref<AdsBtn> adsBtn;
    Ref<Button> winBackBtn, loseBackBtn;
    Ref<Image> fadeImg;
    Ref<Object> btnNext;
    Ref<Label> titleNext;
    std::vector<Ref<Label>> rewardTexts; ///< Each shows what the fight pays.

    /// `Complete` for a win, `GameOver` for a loss.
    void Init(GameState gameState, const std::any& data);
    UIAnimStatus Status() const { return status; }
    void Hide(Action onHideDone = {});

    void Btn_TapNext();
    void OnClickBackBtn();
    void OnClickAdsBtn();
    void OnBackKey() override;

private:
    void OnAwake() override;
    void OnEnable() override;
    void ShowAmount(double amount);
    void ShowResult(bool isWin);
    void OnShowResult(bool isWin);
    void OnShowButton(bool isWin);
    /// For a button that is pressed before `OnShowButton`'s moment has come.
    void HurryButtons();
    void ValidateNextButtonOnWin();
    void GrantAdReward();
    Routine StartStoryTelling();
    void BackToTrainAfterStrongBegining();
    static void CheckToShowInterstitialAds(Action onDone = {});

    UIAnimStatus status = UIAnimStatus::IsHide;
    double _coinRewardFighting = 0;
    bool _isGetAds = false;
    bool isScripted = false;
    bool hasWon = false;
    Task buttonsDelay;
};

} // namespace liftora
