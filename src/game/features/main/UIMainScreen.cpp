/*
 * Runs the gym's main screen: it wires the buttons to popups and events, and decides which
 * buttons, badges and hints are on. `OnEnable` registers the listeners before `Start` runs, so the
 * load event that `Init` posts reaches this screen's own handler too. `CheckShowAllButton`
 * refreshes the buttons together, while the event handlers update single parts as the money or the
 * players' data change. Fights and tutorial steps are not carried out here but requested through
 * events. Taps outside the interface also go out as an event and restart the idle time of the
 * pointing hand.
 */
#include "game/features/main/UIMainScreen.h"

#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIDailyVideo.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/features/leaderboard/UILeaderBoard.h"
#include "game/features/leaderboard/UISetPlayerName.h"
#include "game/features/main/Beckon.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/main/UIButtonClass.h"
#include "game/features/main/UITutorial.h"
#include "game/features/offers/PopupIAP.h"
#include "game/features/offers/ThemeManager.h"
#include "game/features/offers/UIVIP.h"
#include "game/features/settings/UISetting.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/features/treasure/UIDailyTreasureBox.h"
#include "game/features/treasure/UITreasureBox.h"
#include "game/framework/audio/MusicManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/ToastManager.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/boosters/UiBooster.h"
#include "game/gym/customers/UICustomer.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/equipment/UIEquipment.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/upgrades/UIUpgrade.h"
#include "game/services/online/GConnection.h"
#include "game/services/online/LoginController.h"
#include "game/services/remoteconfig/RemoteValues.h"

#include <algorithm>

namespace liftora {

namespace {

constexpr float SpecialSlotDelay = 3; ///< Seconds of game time.
constexpr double ShortestThemeInterval = 0.75; ///< Seconds of real time.

int TutorialStep()
{
    return DataManager::UserData()->tutorialStep;
}

void SetBeckoning(const Ref<Button>& button, bool isOn)
{
    button->Owner().Require<Beckon>().SetEnabled(isOn);
}

void ShowByRule(const Ref<Button>& button, ButtonType type)
{
    button->SetActive(UIButtonClass::IsShowButton(type));
}

Object& SpawnTrainer(const Template& trainer, Vec3 position)
{
    // Created under the root of the gym's world, so `position` is local to that root and
    // `GameUIManager` must already have its instance.
    Object& model = trainer.Create(*GameUIManager::Instance->idleObject);
    model.SetLocalPosition(position);
    model.SetActive(true);
    return model;
}

} // namespace

void UIMainScreen::Awake()
{
    Instance = this;
    _anim = Owner().Get<UIAnimation>();
    notiCustumer->SetActive(false);

    settingBtn->onClick.Add(this, &UIMainScreen::OnClickSettingBtn);
    fightBtn->onClick.Add(this, &UIMainScreen::OnClickFightBtn);
    fightSugBtn->onClick.Add(this, &UIMainScreen::OnClickFightSugBtn);
    leaderBoardBtn->onClick.Add(this, &UIMainScreen::OnClickLeaderBoardBtn);
    charBtn->onClick.Add(this, &UIMainScreen::BtnCustomerClick);
    upgradeBtn->onClick.Add(this, &UIMainScreen::OnClickUpgradeBtn);
    equipmentBtn->onClick.Add(this, &UIMainScreen::OnClickEquipmentBtn);
    treasureBtn->onClick.Add(this, &UIMainScreen::OnClickTreasureBtn);
    upgradeBtnTut->onClick.Add(this, &UIMainScreen::OnClickUpgradeBtnTut);
    dailyVideoBtn->onClick.Add(this, &UIMainScreen::OnClickDailyVideoBtn);
    vipBtn->onClick.Add(this, [this] { OnClickVipBtn(VipType::VipWeek); });
    vipBtn2->onClick.Add(this, [this] { OnClickVipBtn(VipType::VipMonth); });
    removeAdsBtn->onClick.Add(this, &UIMainScreen::OnClickRemoveAdsBtn);
    x2IncomeBtn->onClick.Add(this, &UIMainScreen::OnClickX2IncomeBtn);
}

void UIMainScreen::OnEnable()
{
    Listen(this, EventID::OnEnoughFight, &UIMainScreen::OnEnoughFightHandle);
    // Posted by `Init` during `Start`, which gives the fight button its first refresh through the
    // same handler as later changes.
    Listen(this, EventID::OnLoadCompleteUiMain, &UIMainScreen::OnEnoughFightHandle);
    Listen(this, EventID::OnShowWarning, &UIMainScreen::OnShowWarningHandle);
    Listen(this, EventID::OnUpdateMoney, &UIMainScreen::CheckShowUpgradeNoti);
    Subscribe(PlayersAsset::OnChanged(), [this](auto*, const auto&) { OnEnoughFightHandle(); });
}

void UIMainScreen::Start()
{
    uiCustomer->Owner().Require<UICustomer>().FillData();
    After(SpecialSlotDelay, &UIMainScreen::ValidateSpecialSlot);
    treasureBoxNoti->SetActive(TreasureBoxManager::CurrentAdsDaily() > 0);
    CheckShowFightHint();
    // Counts the arrival as activity, so the hand waits its full idle time from here.
    HandSuggestClick::DoClick();
    Init();
    CheckShowDailyVideoNoti();
    EquipmentManager::Instance->CheckShowEquipmentNotification();
    CheckVersionLeaderBoard();
    SetActiveNotiExchangeGold(LeaderBoardManager::TotalGold() > 0);
}

// The version request needs a connection: with one it goes out at once, otherwise it is handed to
// the login as its callback.
void UIMainScreen::CheckVersionLeaderBoard()
{
    // Both callbacks are this screen's: an answer that comes after the gym has been left waits for the next check.
    const Action check = Bind([this] {
        GConnection::GetVersionLeaderBoard(LeaderBoardManager::Instance->NAME_OF_LEADER_BOARD,
            Bind<int>([](int version) { LeaderBoardManager::Instance->GetVersion(version); }));
    });
    if (*LoginController::IsConnected)
        check();
    else
        LeaderBoardManager::Instance->loginController->ReLoginPlayFab(check);
}

void UIMainScreen::OnClickLeaderBoardBtn()
{
    LeaderBoardManager& manager = *LeaderBoardManager::Instance;
    // The first tap ever asks for a player name instead of opening the board, and stores the
    // current version through `SetVersion`. The flag is cleared at once, so the next tap takes the
    // path below.
    if (LeaderBoardManager::IsFirstTimeOpenLeaderBoard()) {
        LeaderBoardManager::IsFirstTimeOpenLeaderBoard.Set(false);
        GConnection::GetVersionLeaderBoard(manager.NAME_OF_LEADER_BOARD, {&manager, &LeaderBoardManager::SetVersion});
        UISetPlayerName::Setup().Show();
        return;
    }
    // The board opens from the callback, not straight from the tap, so it waits for the push of
    // the score.
    manager.FoldAndPush(Bind([] {
        Log::Error("đã đẩy điểm thành công");
        UILeaderBoard::Setup().Show();
    }));
}

void UIMainScreen::Init()
{
    MusicManager::PlayMusic();
    uiBooster->Show();
    PostEvent(EventID::OnLoadCompleteUiMain);

    const PlayerData* newcomer = DataManager::PlayersAsset().Find([](const auto& entry) { return entry.isNewChar; });
    // The tutorial is for the customer with index 1 alone, and only when the last state was
    // `Idle`; other newcomers get just the badge and the beckoning button.
    if (newcomer && newcomer->index == 1 && GameStateManager::LastState() == GameState::Idle)
        PostEvent(EventID::OnShowNewCustomerTutorial, true);
    // Only ever turned on here, because `ShowNotiCharRevenue` lights the same badge for another
    // reason. The beckoning below follows the newcomer both ways.
    if (newcomer)
        notiCustumer->SetActive(true);
    SetBeckoning(charBtn, newcomer != nullptr);
}

void UIMainScreen::Update()
{
    // A press over the interface belongs to the control under it and must not count as a tap on
    // the gym.
    if (Input::Finger().pressed && !Input::IsOverInterface())
        BtnTapScreenClick();
}

void UIMainScreen::BtnTapScreenClick()
{
    // Outside `Idle` a tap is dropped whole: no event, no restart of the hand's idle time, no
    // tutorial step.
    if (GameStateManager::CurrentState() != GameState::Idle)
        return;
    PostEvent(EventID::OnTapScreen);
    HandSuggestClick::DoClick();
    if (TutorialStep() == UITutorial::TapScreen)
        PostEvent(EventID::OnNexStepTutorial);
}

void UIMainScreen::Hide()
{
    _anim->Hide();
}

void UIMainScreen::CheckShowAllButton()
{
    // The checks below read the player's data, so without user data the buttons keep the state
    // they have.
    if (!DataManager::UserData())
        return;
    // Cleared on each refresh; within this class only `OnEnoughFightHandle` turns it on again.
    SetBeckoning(fightBtn, false);
    ShowByRule(fightBtn, ButtonType::FightBtn);
    CheckShowFightHint();
    CheckShowNotiFight();

    adsDollar->SetActive(UIButtonClass::IsShowButton(ButtonType::AdsDollarBtn));
    ShowByRule(equipmentBtn, ButtonType::EquipmentBtn);
    ShowByRule(achievementBtn, ButtonType::AchievementBtn);
    ShowByRule(upgradeBtn, ButtonType::UpgradeBtn);
    ShowByRule(x2IncomeBtn, ButtonType::X2IncomeBtn);
    ShowByRule(charBtn, ButtonType::CharBtn);
    ShowByRule(treasureBtn, ButtonType::TreasureBtn);
    ShowByRule(leaderBoardBtn, ButtonType::LeaderBoardBtn);
    ShowExtrasButtons();
    // Has to follow `CheckShowNotiFight`, because the mask depends on whether that left the
    // suggest-fight button on.
    CheckShowTutUnlockCharacter();
}

void UIMainScreen::ShowExtrasButtons()
{
    ShowByRule(vipBtn, ButtonType::VipBtn);
    ShowByRule(vipBtn2, ButtonType::VipBtn2);
    // The slot stays as long as one of its two offers does. `IsActiveSelf` reads the flags just
    // set on the buttons themselves, whatever the state of their parents.
    specialSlot->SetActive(vipBtn->Owner().IsActiveSelf() || vipBtn2->Owner().IsActiveSelf());
    ShowByRule(removeAdsBtn, ButtonType::RemoveAdsBtn);
}

// Brings the trainers, the ads state and the offer buttons into line with what the player holds.
// It runs once shortly after the start, and again when a VIP button is tapped although its VIP is
// already held.
void UIMainScreen::ValidateSpecialSlot()
{
    SpawnBoyPt();
    SpawnGirlPt();
    if (VipState::IsAnyVipHeld())
        PopupIAP::Instance->ActiveRemoveAds(true);
    ShowExtrasButtons();
}

void UIMainScreen::SpawnBoyPt()
{
    // He is created once and kept: later calls only switch him back on, and `DeActivePt` switches
    // him off. Without the monthly VIP nothing happens here.
    if (VipState::IsVipHeld(VipType::VipMonth) && !boyPt)
        boyPt = SpawnTrainer("Tylon", {3.68f, 0.1f, 4.83f});
    else if (VipState::IsVipHeld(VipType::VipMonth))
        boyPt->SetActive(true); // He left when a trial ended.
}

void UIMainScreen::SpawnGirlPt()
{
    // Unlike the other trainer, she is never switched off again by this class.
    if (PlayerPrefSave::IsDoubleIncome() && !girlPt)
        girlPt = SpawnTrainer("PT_Girl", {13, 0.1f, 4.83f});
}

void UIMainScreen::DeActivePt()
{
    if (boyPt && !VipState::IsVipHeld(VipType::VipMonth))
        boyPt->SetActive(false);
}

// Turns the fight hints on but never off; `CheckShowNotiFight` and `CheckShowAllButton` take them
// back.
void UIMainScreen::OnEnoughFightHandle()
{
    const PlayerData& player = *DataManager::CurrentPlayer();
    fightBtn->SetActive(player.level >= DataManager::GameConfig().LvUnlockFighting);
    if (player.IsEnoughtFight() && player.IsCanFight() && !player.isChampion) {
        fightSugBtn->SetActive(true);
        notiFighting->SetActive(true);
        SetBeckoning(fightBtn, true);
    }
}

void UIMainScreen::CheckShowNotiFight()
{
    const PlayerData& player = *DataManager::CurrentPlayer();
    const bool ready = player.IsCanFight() && !player.isChampion;
    notiFighting->SetActive(ready);
    animNotifiFight->SetEnabled(ready);
    // Being ready is not enough for this button: the fight button's own rule must hold too.
    fightSugBtn->SetActive(ready && UIButtonClass::IsShowButton(ButtonType::FightBtn));
}

void UIMainScreen::CheckShowFightHint()
{
    handSuggestFight->SetActive(DataManager::IsCompleteAllEx() && !DataManager::CurrentPlayer()->isChampion);
}

// Deals with the first customer once all exercises are complete. While the final fight is due, the
// flag `isShowTutUnlock` chooses between focusing on the fight and pointing at the customers
// button. Once that customer is champion the flag is cleared, and neither is shown.
void UIMainScreen::CheckShowTutUnlockCharacter()
{
    const PlayerData& player = *DataManager::CurrentPlayer();
    const bool isFirstTrained = player.index == 0 && DataManager::IsCompleteAllEx();
    const bool isFinalFightDue = isFirstTrained && !player.isChampion;
    if (isFirstTrained && player.isChampion)
        *UITutorial::isShowTutUnlock = false;

    // In the chain below, the `exchange` comes last, so the mask's single showing is used up only
    // when every other condition holds. The next call finds the flag set and takes the mask and
    // the raycast block away.
    const bool focuses = isFinalFightDue && *UITutorial::isShowTutUnlock;
    // The mask leaves only the suggest-fight button, so it would trap a player who has none.
    const bool masks = focuses && ButtonOnScreenConfig::isOnFinalMatch() && fightSugBtn->Owner().IsActiveSelf()
        && !std::exchange(*isAlreadyShowFightBlock, true);
    tutFocusFight->SetActive(focuses);
    maskFightSuggest->SetActive(masks);
    blockRaycast->SetActive(masks);
    if (isFinalFightDue && !focuses) {
        charBtn->SetActive(true);
        PostEvent(EventID::OnShowTutType, TutorialType::TutUnlockChar);
    }
}

void UIMainScreen::CheckShowDailyVideoNoti()
{
    const bool canClaim = DailyLoginManager::HasMilestoneToClaim();
    dailyVideoNoti->SetActive(canClaim);
    // Asked for again at each check with something to claim, until a tap on the daily video button
    // marks the tutorial as done.
    if (canClaim && !DailyLoginManager::IsShowTutDone())
        PostEvent(EventID::OnShowTutType, TutorialType::TutDailyVideoBtn);
}

void UIMainScreen::CheckShowUpgradeNoti()
{
    notiUpgrade->SetActive(std::ranges::any_of(AllUpgradeTypes, [](UpgradeType type) {
        const int level = UpgradeLevel(type);
        // The level test comes first, so a type at the top level never has its cost looked up.
        // Having exactly the cost is enough: at a cost of 100, 100 coins light the badge and 99 do
        // not.
        return level < TopUpgradeLevel && CoinManager::totalCoin() >= CurrentUpgradeCost(level);
    }));
}

void UIMainScreen::ShowNotiCharRevenue()
{
    notiCustumer->SetActive(true);
    UICustomer::Instance->ActiveClaimAllBtn();
}

void UIMainScreen::ResetUiCustomer()
{
    tween::AnchoredMoveY(*UICustomer::Instance->headPost, 0, 0.25f);
}

void UIMainScreen::OnShowWarningHandle(bool isShow)
{
    // The event tells of both the showing and the closing of the warning; only the closing
    // (`false`) leads on to loading the fight.
    if (isShow)
        return;
    PostEvent(EventID::OnShow3dMatchBattle, false);
    PostEvent(EventID::OnLoadGameFight);
}

void UIMainScreen::OnClickSettingBtn()
{
    UISetting::Setup().Show();
}

void UIMainScreen::OnClickFightSugBtn()
{
    PostEvent(EventID::OnBtnFightingClick);
}

void UIMainScreen::OnClickFightBtn()
{
    // Does the same as the suggest-fight button, but this one can also complete the tutorial's
    // `PressFight` step.
    OnClickFightSugBtn();
    if (TutorialStep() == UITutorial::PressFight)
        PostEvent(EventID::OnNexStepTutorial);
}

void UIMainScreen::BtnCustomerClick()
{
    SetBeckoning(charBtn, false);
    uiCustomer->Show();
    UICustomer::Instance->CheckTutFocus(*UITutorial::isShowTutUnlock);
    // The two tutorials share this button, and the unlock one takes precedence: while its flag is
    // set, the new-customer tutorial gets no event even at its own step.
    if (*UITutorial::isShowTutUnlock)
        PostEvent(EventID::OnHideTutType, TutorialType::TutUnlockChar);
    else if (TutorialStep() == UITutorial::OpenCustomers)
        PostEvent(EventID::OnShowNewCustomerTutorial, false);
}

void UIMainScreen::OnClickEquipmentBtn()
{
    UIEquipment::Setup().Show();
    const PlayerData& player = *DataManager::CurrentPlayer();
    // True up to and including the unlock level: with an unlock at 5, level 5 gives 4 < 5 and
    // hides the tip, while level 6 gives 5 < 5 and posts nothing.
    if (player.index == 0 && player.level - 1 < ButtonOnScreenConfig::LevelUnlockEquip())
        PostEvent(EventID::OnHideTutType, TutorialType::TutEquipmentBtn);
}

void UIMainScreen::OnClickTreasureBtn()
{
    // A free box takes the tap to the daily popup; the ordinary one opens only when none is free.
    if (TreasureBoxManager::IsFreeTreasureBox())
        UIDailyTreasureBox::Setup().Show();
    else
        UITreasureBox::Setup().Show();
}

void UIMainScreen::OnClickUpgradeBtn()
{
    UIUpgrade::Setup().Show();
}

void UIMainScreen::OnClickUpgradeBtnTut()
{
    UIUpgrade::Setup().ShowWithTut();
    PostEvent(EventID::OnHideTutType, TutorialType::TutUpgradeBtn);
}

void UIMainScreen::OnClickDailyVideoBtn()
{
    UIDailyVideo::Setup().Show();
    if (DailyLoginManager::IsShowTutDone())
        return;
    // Stored for good on the first tap, which also stops `CheckShowDailyVideoNoti` from asking for
    // the tutorial again.
    DailyLoginManager::IsShowTutDone.Set(true);
    PostEvent(EventID::OnHideTutType, TutorialType::TutDailyVideoBtn);
}

void UIMainScreen::OnClickVipBtn(VipType type)
{
    // The button can outlast its offer, since it is hidden only at a refresh. A tap then runs that
    // refresh instead of offering what is already held.
    if (VipState::IsVipHeld(type))
        ValidateSpecialSlot();
    else
        UIVIP::Setup(type).Show();
}

void UIMainScreen::OnClickRemoveAdsBtn()
{
    // Repeats the ownership part of the button's rule, for a tap that comes before the button has
    // been refreshed.
    if (!PlayerPrefSave::IsGoldMembership() && !VipState::IsAnyVipHeld())
        UIRemoveAds::Setup().Show();
}

void UIMainScreen::OnClickX2IncomeBtn()
{
    if (!PlayerPrefSave::IsDoubleIncome())
        UIX2Income::Setup().Show();
}

void UIMainScreen::OnClickNoelBtn()
{
    UINoel::Setup().Show();
}

void UIMainScreen::OnClickChangeTheme()
{
    const double now = Time::Elapsed(TimeBase::Real);
    // A refused tap does not restart the wait: after a change at 10.0 seconds, a tap at 10.5 is
    // turned away, and one at 10.75 works.
    if (now - _lastTimeChangeTheme < ShortestThemeInterval) {
        ToastManager::Show("Wait a minute!");
        return;
    }
    _lastTimeChangeTheme = now;
    // A switch between two themes: from anything other than `Theme_Noel` it goes to `Theme_Noel`.
    const bool isNoel = ThemeManager::themeType() == SpecialThemeType::Theme_Noel;
    ThemeManager::Instance->ChangeTheme(isNoel ? SpecialThemeType::Theme_Default : SpecialThemeType::Theme_Noel);
}

} // namespace liftora
