#include "game/features/main/GameUIManager.h"

#include "game/battle/popups/UIFighting.h"
#include "game/battle/popups/UIWarning.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/main/HandSuggestClick.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/main/UiLevelUp.h"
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
    Subscribe(PlayersAsset::OnChanged(),
        [](auto*, const auto&) { DataManager::ExercisesAsset().CalculateListTotalTimeUpgradeLevel(); });
    Subscribe(ExercisesAsset::OnLevelUp(), [](auto*, const auto&) { ExercisesAsset_OnLevelUp(); });
    Listen(this, EventID::OnUnlockExercies, &GameUIManager::OnUnlockExerciesHandle);
    Listen(this, EventID::OnBtnFightingClick, &GameUIManager::OnBtnFightingClickHandle);
    Listen(this, EventID::OnLoadGameFight, &GameUIManager::OnLoadGameFightHandle);
    Listen(this, EventID::OnShowWarning, &GameUIManager::OnShowWarningHandle);

    GameStateManager::Idle();
    Init();
    mainScreen->CheckShowAllButton();
    HandSuggestClick::StartExcuse();
    StartRoutine(CountdownTimeFreeDollarShop());
    After(OfflineCheckDelay, &GameUIManager::CheckOffline);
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
}

void GameUIManager::ShowGymAfterFight()
{
    ShowGym();
    HandSuggestClick::StartExcuse();
    if (DataManager::CurrentPlayer()->index > 0 || GameStateManager::LastState() == GameState::GameOver)
        CheckShowPopupAfterFighting();
    else
        WorkOutRoom::Instance->CheckToUpgradeRoomAfterFight();
}

void GameUIManager::CheckShowPopupAfterFighting() { }

void GameUIManager::CheckOffline()
{
    if (!DataManager::UserData())
        return;
    const GameConfig& config = DataManager::GameConfig();
    const double secondsAway = (Clock::Now() - DataManager::UserData()->LastTimeUpdate()).TotalSeconds();
    if (secondsAway >= config.minTimeOffline && DataManager::PlayersAsset().At(0).level >= config.levelUnlockOffline)
        UiOffline::Setup().Init();
}

Routine GameUIManager::CountdownTimeFreeDollarShop()
{
    if (!DateTime::Parse(PlayerPrefSave::LastTimeFreeDollar()))
        PlayerPrefSave::LastTimeFreeDollar.Set(Clock::Now().ToString());
    lastTimeClaim = DateTime::Parse(PlayerPrefSave::LastTimeFreeDollar()).value();

    const ShopIAPData& shopConfig = Catalogs::Get().shop;
    for (;;) {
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
    onDone();
}

void GameUIManager::LoadGame(const std::any&)
{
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

void GameUIManager::ExercisesAsset_OnLevelUp()
{
    FirebaseManager::SendTrackingLevel();
    UiLevelUp::Setup().Init();
    if (const int level = DataManager::CurrentPlayer()->level; level == 2 || level == 3) {
        FirebaseManager::LogUserStep(level + 4);
        FirebaseManager::LogEventStepFtue(level + 7);
    }
}

void GameUIManager::OnUnlockExerciesHandle(ExerciseData& exercise)
{
    if (FirebaseManager::RemotePopupUnlockExercise())
        UiNewExercise::Setup().Init(exercise);
    PostEvent(EventID::OnUpdateQuest, int(QuestAsset::UnlockExercises));
    CheckToShowInterstitialAds();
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

} // namespace liftora
