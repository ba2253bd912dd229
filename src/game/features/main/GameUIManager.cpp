/*
 * Brings up the gym screen and answers the events of upgrades, unlocks and fights. Start registers
 * the handlers and calls Init, which shows the gym at once or, after a fight, behind a loading
 * screen. It then starts the free-dollar countdown and a delayed check for offline earnings. The
 * handlers turn events into popups, tracking and state changes, while LoadGame, ReadyGame,
 * PlayGame and WaitingGameComplete handle the stages of a fight.
 */
#include "game/features/main/GameUIManager.h"

#include "game/battle/popups/UIFighting.h"
#include "game/battle/popups/UIWarning.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIDailyLogin.h"
#include "game/features/daily/UIVipBenefit.h"
#include "game/features/leaderboard/UILeaderBoardReward.h"
#include "game/features/leaderboard/UISetPlayerName.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/main/UIButtonClass.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/main/UiLevelUp.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/features/offers/UIVIP.h"
#include "game/features/quests/UIQuiz.h"
#include "game/features/settings/UIRate.h"
#include "game/framework/audio/MusicManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/flow/LoadGameContent.h"
#include "game/framework/ui/SafeArea.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/framework/ui/UILoadGame.h"
#include "game/gym/boosters/UiRewardAdsMoney_v2.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/gym/income/EffectManager.h"
#include "game/gym/room/WorkOutRoom.h"
#include "game/gym/upgrades/UiNewExercise.h"
#include "game/gym/upgrades/UiOffline.h"
#include "game/gym/upgrades/UiScrollExercies.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

#include <cmath>

namespace liftora {

namespace {

constexpr float OfflineCheckDelay = 1.5f; ///< Seconds of game time.

bool IsBackFromFight()
{
    const GameState last = GameStateManager::LastState();
    return last == GameState::WaitComplete || last == GameState::Complete || last == GameState::GameOver;
}

} // namespace

void GameUIManager::Awake()
{
    GameManagerBase::Awake();
    Instance = this;
}

void GameUIManager::Start()
{
    GameManagerBase::Start();
    Subscribe(PlayersAsset::OnChanged(), [](auto*, const auto&) { PlayersAsset_OnChanged(); });
    Subscribe(ExercisesAsset::OnLevelUp(), [](auto*, const auto&) { ExercisesAsset_OnLevelUp(); });
    Listen(this, EventID::OnUnlockExercies, &GameUIManager::OnUnlockExerciesHandle);
    Listen(this, EventID::OnBtnFightingClick, &GameUIManager::OnBtnFightingClickHandle);
    Listen(this, EventID::OnLoadGameFight, &GameUIManager::OnLoadGameFightHandle);
    Listen(this, EventID::OnShowWarning, &GameUIManager::OnShowWarningHandle);

    GameStateManager::Idle();
    Init();
    mainScreen->CheckShowAllButton();
    HandSuggestClick::StartExcuse();
    // Has to come before the date check below, which reads the lastTimeClaim that this routine
    // fills in ahead of its first wait.
    StartRoutine(CountdownTimeFreeDollarShop());
    After(OfflineCheckDelay, &GameUIManager::CheckOffline);
    // Calendar days are compared, not elapsed hours: after a claim at 23:50, a start at 00:10
    // already resets the count.
    if (lastTimeClaim.Date() != Clock::Now().Date())
        PlayerPrefSave::SetCurrentCountFreeDollar(0);
}

void GameUIManager::Init()
{
    if (FirebaseManager::RemoteNewLogicIdleIncome())
        DollarRegisterManager::Instance->SpawnDollarDeposit();
    else
        dollarRegister->SetActive(false);
    idleObject->SetActive(true);
    WorkOutRoom::Instance->CheckShowObjRoomByLevelFight(DataManager::PlayerLevelCampaign());
    safeArea->CheckBannerAdsConer();

    // At any start: the player may have quit on the result screen.
    if (const double reward = std::exchange(DataManager::UserData()->fightReward, 0); reward > 0)
        ClaimMoney(reward, CoinPosition::FightResultBack);

    if (IsBackFromFight()) {
        UILoadGame::Init(true);
        // The gym is built only when the loading bar is full; ShowGym then hides the loading
        // screen.
        StartRoutine(WaitForLoading(Bind(&GameUIManager::ShowGymAfterFight)));
    } else {
        ShowGym();
    }
}

void GameUIManager::ShowGym()
{
    UILoadGame::Hide();
    DataManager::FillData();
    if (uiExercise)
        uiExercise->Show();
    uiRewardAdsMoney->SetShow(true);
    uiCoin->Show();
    ResumeVipTrial();
}

void GameUIManager::ShowGymAfterFight()
{
    ShowGym();
    HandSuggestClick::StartExcuse();
    // Player 0 coming back without a GameOver goes on to the room upgrade. In the other cases an
    // offer may open instead.
    if (DataManager::CurrentPlayer()->index > 0 || GameStateManager::LastState() == GameState::GameOver)
        CheckShowPopupAfterFighting();
    else
        WorkOutRoom::Instance->CheckToUpgradeRoomAfterFight();
}

void GameUIManager::ActiveVipBenefitCountdown()
{
    vipBenefit->SetActive(true);
    vipBenefit->StartCountdownBenefit();
}

void GameUIManager::ResumeVipTrial()
{
    // ShowGym comes through here on both of its paths, so a running trial gets its countdown again
    // after a fight too.
    if (DailyLoginManager::IsTrialVipBenefit())
        ActiveVipBenefitCountdown();
}

void GameUIManager::CheckShowPopupAfterFighting()
{
    if (SpecialOfferManager::IsFreeUser())
        return;
    // An offer is due once its level is reached, as long as that type of VIP is not already held.
    const auto isDue
        = [](VipType type, int level) { return UIButtonClass::HasReached(level) && !VipState::IsVipHeld(type); };
    const bool isMonthDue = isDue(VipType::VipMonth, ButtonOnScreenConfig::LevelVip2DialogAppear());
    // The month offer takes precedence: when both are due, isMonthDue selects it below.
    const bool isVipDue = isMonthDue || isDue(VipType::VipWeek, ButtonOnScreenConfig::LevelVipDialogAppear());
    const bool isRemoveAdsDue = UIButtonClass::IsShowButton(ButtonType::RemoveAdsBtn);
    // At most one popup opens. When a VIP offer and the ad removal are both due, a random draw
    // decides; when just one is due, it opens without a draw.
    if (isVipDue && (!isRemoveAdsDue || Random::Range(0, 2) == 0))
        UIVIP::Setup(isMonthDue ? VipType::VipMonth : VipType::VipWeek).Show();
    else if (isRemoveAdsDue)
        UIRemoveAds::Setup().Show();
}

void GameUIManager::CheckOffline()
{
    // This runs from a timer, and without user data there is nothing to check.
    if (!DataManager::UserData())
        return;
    // Offline earnings come first and hold back the daily login popup, so the two do not open
    // together.
    if (OwedOfflineEarnings())
        UiOffline::Setup().Init();
    else if (DailyLoginManager::DailyLogin() > 1 && !DailyLoginManager::IsClaimReward())
        UIDailyLogin::Setup().Show();
}

Routine GameUIManager::CountdownTimeFreeDollarShop()
{
    // A time that cannot be parsed is replaced by the present one, so that value() below has
    // something to return. The free dollar then becomes due a full totalTime from now.
    if (!DateTime::Parse(PlayerPrefSave::LastTimeFreeDollar()))
        PlayerPrefSave::LastTimeFreeDollar.Set(Clock::Now().ToString());
    lastTimeClaim = DateTime::Parse(PlayerPrefSave::LastTimeFreeDollar()).value();

    const ShopIAPData& shopConfig = Catalogs::Get().shop;
    for (;;) {
        // Worked out from the clock on each pass rather than counted down, so a late pass adds no
        // error. With a totalTime of 3600, 600.4 seconds after the claim leave 2999. In the last
        // second 0.9 truncates to 0, which already counts as due, and later values are negative.
        countTimeFreeDollar = float(std::trunc(shopConfig.totalTime - (Clock::Now() - lastTimeClaim).TotalSeconds()));
        const bool hasClaimsLeft = PlayerPrefSave::CurrentCountFreeDollar() < shopConfig.maxCountFreeDollar;
        mainScreen->SetActiveNotiClaimIap(countTimeFreeDollar <= 0 && hasClaimsLeft);
        co_await RealSeconds(1);
    }
}

Routine GameUIManager::ChangeSafeArea(bool isBannerAdsShow, Action FinishChangeView)
{
    return safeArea->ChangeSafeArea(isBannerAdsShow, std::move(FinishChangeView));
}

Routine GameUIManager::WaitForLoading(Action onComplete, float time, float timeDelayAfter)
{
    if (time > 0)
        co_await RealSeconds(time);
    // The progress is shared with the loading screen and moves one step a frame. If it is already
    // full, the loop is skipped without a wait.
    while (*UILoadGame::currentProcess < 1) {
        UILoadGame::Process(0, 1, UILoadGame::OneStep);
        co_await NextFrame();
    }
    if (timeDelayAfter > 0)
        co_await RealSeconds(timeDelayAfter);
    onComplete();
}

void GameUIManager::CheckToShowInterstitialAds(Action onDone)
{
    constexpr const char* Placement = "UnlockNewEx";
    GameTracking::LogEventAdsInterRequest(Placement);
    MaxManager::instance->ShowInterstitialAds(Placement);
    // The callback is not handed to the ad: it runs as soon as the call above returns, whether or
    // not an ad was shown.
    onDone();
}

void GameUIManager::LoadGame(const std::any&)
{
    // Puts game time back to its normal rate, so that a scale set earlier does not carry over into
    // the fight.
    Time::SetScale(1);
    DataManager::SetCurrentStage(DataManager::StagesAsset().GetRandom());
    LoadGameContent::PrepairDataToPlay();
}

void GameUIManager::ReadyGame(const std::any&)
{
    DollarRegisterManager::Instance->SaveDollarDepositValue();
    StartRoutine(WaitForLoading());
}

void GameUIManager::PlayGame(const std::any&)
{
    MusicManager::UnPause();
}

void GameUIManager::WaitingGameComplete(const std::any&)
{
    MusicManager::StopMusic();
}

void GameUIManager::PlayersAsset_OnChanged()
{
    DataManager::ExercisesAsset().CalculateListTotalTimeUpgradeLevel();
}

void GameUIManager::ExercisesAsset_OnLevelUp()
{
    FirebaseManager::SendTrackingLevel();
    UiLevelUp::Setup().Init();
    // Just these two levels report a step: level 2 sends 6 and 9, level 3 sends 7 and 10.
    if (const int level = DataManager::CurrentPlayer()->level; level == 2 || level == 3) {
        FirebaseManager::LogUserStep(level + 4);
        FirebaseManager::LogEventStepFtue(level + 7);
    }
}

void GameUIManager::OnUnlockExerciesHandle(ExerciseData& exercise)
{
    if (FirebaseManager::RemotePopupUnlockExercise())
        UiNewExercise::Setup().Init(exercise);
    // Posted whether or not the popup is switched on, so quest progress does not depend on the
    // remote setting.
    PostEvent(EventID::OnUpdateQuest, int(QuestAsset::UnlockExercises));
    CheckToShowInterstitialAds();
    // False only while player 0 is on exercise 0. No quiz opens then, even with its remote switch
    // on.
    const bool isPastFirstExercise
        = DataManager::CurrentPlayer()->index != 0 || DataManager::CurrentExercise()->index >= 1;
    if (FirebaseManager::RemotePopupQuiz() && isPastFirstExercise)
        UIQuiz::Setup().Show();
}

void GameUIManager::OnBtnFightingClickHandle()
{
    if (DataManager::CurrentPlayer()->isChampion)
        UIChampion::Setup().Init();
    else
        UIFighting::Setup().Init();
}

void GameUIManager::OnLoadGameFightHandle()
{
    // The popup need not exist when the event arrives; the fight is loaded either way.
    if (UIFighting::instance)
        UIFighting::instance->Hide();
    GameStateManager::LoadGame();
}

void GameUIManager::OnShowWarningHandle(bool isShow)
{
    if (isShow)
        UIWarning::Setup().Show();
    else
        UIWarning::Setup().Close();
}

void GameUIManager::TestRate()
{
    UIRate::Setup().Show();
}

void GameUIManager::TestLeaderBoardReward()
{
    // This takes the same path as a real season's end: it sets a podium flag for a place in the
    // first three and adds the gold to the stored total.
    UILeaderBoardReward::Setup().Show();
}

void GameUIManager::TestSetName()
{
    UISetPlayerName::Setup().Show();
}

} // namespace liftora
