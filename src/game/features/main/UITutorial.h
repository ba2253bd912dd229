#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

class UIAnimation;

/// Leads a new player through the game with tips, one saved step at a time, and later shows a tip for each feature
/// that unlocks. A step ends when its action is reported on the event bus.
class UITutorial : public Component {
public:
    /// The values of `UserData::tutorialStep`.
    enum Step { TapScreen, UpgradeExercise, PressFight, TapInFight, OpenCustomers, PickCustomer, Confirm, Done };

    static inline Ref<UITutorial> instance;
    /// The tip that leads to the final fight for the second customer is running.
    static inline PerRun<bool> isShowTutUnlock;

    Ref<UIAnimation> uiTapScreen, uiTabToUpgradeEx, uiTabBtnFight, uiTabSpeedFight;
    Ref<UIAnimation> uiTabBtnCustomer, uiTabNewCustomer, uiTabOkCustomer;
    Ref<UIAnimation> uiTapSkinBtn, uiTapAchievementBtn, uiTapUpgradeBtn, uiTabDailyVideoBtn;
    Ref<UIAnimation> uICustomer; ///< The customer screen.

    /// Whether a tip counts as being on the screen.
    static bool IsShowTut() { return instance && instance->_isShowTutSave; }
    /// Whether that tip is one of the opening steps, before the first fight.
    static bool IsShowOpeningTut();

    void HideNewCharTut();
    void Btn_UpgrateTutorial_Click();

private:
    void Awake() override;
    void OnEnable() override;
    void SetIsShowTut(bool isShown);
    void ShowTip(UIAnimation& tip);

    void OnLoadCompleteUiMainHandle();
    void OnShowTutorialHandle();
    void OnNexStepTutorialHandle();
    void EndTapScreenStep();
    void OnShowNewCustomerTutorialHandle(bool show);
    void OnCustomersOpened();
    void ShowTutType(const TutorialType* type);
    void HideTutType(const TutorialType* type);
    Ref<UIAnimation> TipOf(TutorialType type) const;

    bool _isShowTutSave = false;
    bool _isWaitingProcess = false; ///< The first step's delayed end is pending.
};

} // namespace liftora
