/*
 * Walks a new player through a saved step counter and shows the tip that belongs to the current
 * step. Events drive it: the show handlers read the counter and put up a tip, and the next-step
 * handler takes that tip down and moves the counter on. The tap step ends on a timer instead, and
 * the customer steps also need the customer screen open. Tips for unlocked features bypass the
 * counter and go by type, but share the flag that says a tip is up.
 */
#include "game/features/main/UITutorial.h"

#include "game/data/save/DataManager.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/main/UIMainScreen.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/boosters/UiBooster.h"
#include "game/gym/room/CameraIdleManager.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

constexpr float TappingTime = 3; ///< Real time from the first tap to the next tip.

int& TutorialStep()
{
    return DataManager::UserData()->tutorialStep;
}

bool IsAtCustomerScreenStep()
{
    return TutorialStep() == UITutorial::PickCustomer || TutorialStep() == UITutorial::Confirm;
}

void Report(int userStep, int firstRunStep)
{
    FirebaseManager::LogUserStep(userStep);
    FirebaseManager::LogEventStepFtue(firstRunStep);
}

bool IsSwitchedOn(TutorialType type)
{
    switch (type) {
    case TutorialType::TutEquipmentBtn:
        return ButtonOnScreenConfig::isOnEquipTut();
    case TutorialType::TutAchievementBtn:
        return ButtonOnScreenConfig::isOnQuestTut();
    case TutorialType::TutUpgradeBtn:
        return ButtonOnScreenConfig::isOnUpgradeTut();
    default:
        return true;
    }
}

} // namespace

bool UITutorial::IsShowOpeningTut()
{
    // IsShowTut() comes first because it also checks that the instance exists before the tips are
    // read through it.
    return IsShowTut()
        && (instance->uiTapScreen->IsShownOrShowing() || instance->uiTabToUpgradeEx->IsShownOrShowing()
            || instance->uiTabBtnFight->IsShownOrShowing());
}

void UITutorial::Awake()
{
    instance = this;
    uICustomer->OnStart.Add(this, &UITutorial::OnCustomersOpened);
}

void UITutorial::OnEnable()
{
    Listen(this, EventID::OnLoadCompleteUiMain, &UITutorial::OnLoadCompleteUiMainHandle);
    Listen(this, EventID::OnNexStepTutorial, &UITutorial::OnNexStepTutorialHandle);
    Listen(this, EventID::OnShowNewCustomerTutorial, &UITutorial::OnShowNewCustomerTutorialHandle);
    for (const EventID event : {EventID::OnEnoughFight, EventID::OnStartFighting, EventID::OnLoadTutorial})
        Listen(this, event, &UITutorial::OnShowTutorialHandle);
    Listen(this, EventID::OnShowTutType, &UITutorial::ShowTutType);
    Listen(this, EventID::OnHideTutType, &UITutorial::HideTutType);
}

void UITutorial::SetIsShowTut(bool isShown)
{
    HandSuggestClick::DoClick();
    _isShowTutSave = isShown;
}

void UITutorial::ShowTip(UIAnimation& tip)
{
    tip.Show();
    SetIsShowTut(true);
}

void UITutorial::OnLoadCompleteUiMainHandle()
{
    // These two tips need the customer screen open, so a player who stopped at step 5 or 6 starts
    // again from 4, the button that opens it.
    if (IsAtCustomerScreenStep())
        TutorialStep() = OpenCustomers;
    OnShowTutorialHandle();
}

void UITutorial::OnShowTutorialHandle()
{
    // A step whose condition is not met shows nothing and waits for a later event. OpenCustomers
    // has no branch here: its tip comes from OnShowNewCustomerTutorialHandle().
    const int step = TutorialStep();
    if (step == TapScreen) {
        Report(1, 5);
        ShowTip(*uiTapScreen);
    } else if (step == UpgradeExercise) {
        Report(2, 6);
        ShowTip(*uiTabToUpgradeEx);
    } else if (step == PressFight && DataManager::CurrentPlayer()->IsEnoughtFight()) {
        Report(8, 11);
        ShowTip(*uiTabBtnFight);
    } else if (step == TapInFight && GameStateManager::CurrentState() == GameState::Play) {
        ShowTip(*uiTabSpeedFight);
    } else if (step == PickCustomer && uICustomer->IsShownOrShowing()) {
        UIMainScreen::Instance->ResetUiCustomer();
        ShowTip(*uiTabNewCustomer);
    } else if (step == Confirm && uICustomer->IsShownOrShowing()) {
        ShowTip(*uiTabOkCustomer);
    }
}

void UITutorial::OnNexStepTutorialHandle()
{
    SetIsShowTut(false);
    const int step = TutorialStep();
    // The first tap starts the timer and leaves the step at TapScreen. During the wait
    // std::exchange returns true, so further taps cannot start a second timer.
    if (step == TapScreen && !std::exchange(_isWaitingProcess, true)) {
        CameraIdleManager::ShowFXCameraEff(true);
        AfterReal(TappingTime, &UITutorial::EndTapScreenStep);
    }
    if (step <= TapScreen || step >= Done)
        return;

    // The order must follow Step, because the step is the index. From OpenCustomers, for example,
    // the counter goes from 4 to 5, the tip at index 4 hides, and the new step's tip is shown if
    // the customer screen is open.
    const std::array tips{uiTapScreen, uiTabToUpgradeEx, uiTabBtnFight, uiTabSpeedFight, uiTabBtnCustomer,
        uiTabNewCustomer, uiTabOkCustomer};
    TutorialStep() = step + 1;
    tips.at(step)->Hide();
    if (step == UpgradeExercise) {
        UIMainScreen::Instance->uiBooster->Show();
        FirebaseManager::LogUserStep(3);
    } else if (IsAtCustomerScreenStep()) {
        OnShowTutorialHandle();
    }
}

void UITutorial::EndTapScreenStep()
{
    uiTapScreen->Hide();
    // The step has to change before OnShowTutorialHandle(), which would otherwise show the tap tip
    // again.
    TutorialStep() = UpgradeExercise;
    CameraIdleManager::ShowFXCameraEff(false);
    OnShowTutorialHandle();
    _isWaitingProcess = false;
}

void UITutorial::Btn_UpgrateTutorial_Click()
{
    if (TutorialStep() != UpgradeExercise)
        return;
    PostEvent(EventID::OnReloadExTutorial);
    PostEvent(EventID::OnNexStepTutorial);
}

void UITutorial::OnShowNewCustomerTutorialHandle(bool show)
{
    // Without a customer marked as new, both the show and the hide request are ignored, so the
    // step stays put.
    if (!DataManager::PlayersAsset().Find([](const PlayerData& customer) { return customer.isNewChar; }))
        return;
    if (show)
        ShowTip(*uiTabBtnCustomer);
    else
        OnNexStepTutorialHandle();
}

// The button's tip has done its work, whatever the step; and a player who left the screen halfway is led on again.
void UITutorial::OnCustomersOpened()
{
    // ShowTutType() can put up this same tip for TutUnlockChar, so the tip itself is checked and
    // not the step.
    if (uiTabBtnCustomer->IsShownOrShowing()) {
        uiTabBtnCustomer->Hide();
        SetIsShowTut(false);
    }
    if (IsAtCustomerScreenStep())
        OnShowTutorialHandle();
}

void UITutorial::HideNewCharTut()
{
    uiTabNewCustomer->Hide();
    uiTabOkCustomer->Hide();
}

Ref<UIAnimation> UITutorial::TipOf(TutorialType type) const
{
    // Indexed by the value of TutorialType, so the order here must match that enum; at() throws
    // for a value past the last tip.
    const std::array tips{uiTapSkinBtn, uiTapAchievementBtn, uiTapUpgradeBtn, uiTabBtnCustomer, uiTabDailyVideoBtn};
    return tips.at(std::size_t(type));
}

void UITutorial::ShowTutType(const TutorialType* type)
{
    SetIsShowTut(true);
    if (!type || !IsSwitchedOn(*type))
        return;
    if (*type == TutorialType::TutUnlockChar) {
        *isShowTutUnlock = true;
        UIMainScreen::Instance->ResetUiCustomer();
    }
    TipOf(*type)->Show();
}

void UITutorial::HideTutType(const TutorialType* type)
{
    SetIsShowTut(false);
    if (type)
        TipOf(*type)->Hide();
}

} // namespace liftora
