/*
 * Takes a finished fight from its result to the next scene. `Init` works out the reward and
 * `ShowResult` starts the animation, whose callback leads to `OnShowResult`. An ordinary fight
 * then schedules `OnShowButton`, while the scripted one leaves by itself for the comic or the gym.
 * What is owed sits in the user data's `fightReward`: a win notes it, `Pay` clears it, and Back
 * leaves it standing unless an ad has paid.
 */
#include "game/battle/popups/UIGameOver.h"

#include "game/battle/arena/BattleController.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/story/StoryTellingManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/upgrades/RoundBonus.h"
#include "game/services/ads/AdsBtn.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

constexpr const char* AdPlacement = "PopupFightResult";
constexpr double FirstReward = 450;
constexpr double RewardGrowth = 1.25; ///< With each fight won.
constexpr int FirstWinFunnelStep = 14;
constexpr float ButtonsDelay = 0.25f; ///< Seconds of real time.
constexpr float ScriptedStay = 3; ///< Seconds of game time.
constexpr float ComicFadeAlpha = 0.7f;

void Pay(double amount)
{
    DataManager::UserData()->fightReward = 0;
    CoinManager::AddCoinOtherScene(amount, CoinPosition::FightResultBack);
    SoundManager::Play(fmt::format("sfxMoneyDrop{}", Random::Range(1, 4)));
}

bool IsBeforeFinal(const PlayerData& customer)
{
    return customer.lvBoss < LadderLength - 1;
}

void LeaveForGym()
{
    tween::KillAll();
    Scenes::Load(AllSceneName::Gym);
}

} // namespace

void UIGameOver::OnAwake()
{
    if (!anim)
        anim = Owner().Get<UIAnimation>();
    panelWin->SetActive(false);
    panelLose->SetActive(false);
    adsBtn->OnClick(this, &UIGameOver::OnClickAdsBtn);
    winBackBtn->onClick.Add(this, &UIGameOver::OnClickBackBtn);
    loseBackBtn->onClick.Add(this, &UIGameOver::OnClickBackBtn);
}

void UIGameOver::OnEnable()
{
    BaseBox::OnEnable();
    // A copy, because `OnShowResult` may clear the shared flag while this popup is still up, and
    // the back key must stay without effect until the scene changes.
    isScripted = *DataManager::isFirstStoryTelling;
    loseBackBtn->SetActive(!isScripted);
    fadeImg->SetActive(isScripted);
    fadeImg->color = colors::Black.WithAlpha(0);
}

void UIGameOver::Init(GameState gameState, const std::any& data)
{
    GameTracking::LogEventAdsRewardOffer("UiFightResult");
    if (DataManager::PlayerLevelCampaign() == 1)
        FirebaseManager::LogEventStepFtue(FirstWinFunnelStep);
    _isGetAds = false;
    status = UIAnimStatus::IsAnimationShow;
    // Read before a win raises the campaign level: level 0 gives 450, level 1 gives 562.5 and
    // level 2 gives 703.125.
    _coinRewardFighting = std::pow(RewardGrowth, PlayerPrefSave::CurrentLevelCampaign()) * FirstReward;
    ShowAmount(_coinRewardFighting);

    if (gameState == GameState::Complete) {
        PlayerPrefSave::CurrentLevelCampaign.Add(1);
        ShowResult(true);
        ++DataManager::QuestAsset().At(QuestAsset::WinFights).countQuest;
    } else if (gameState == GameState::GameOver) {
        if (data.has_value())
            SoundManager::Play("sfx_type");
        ShowResult(false);
    }
}

void UIGameOver::ShowAmount(double amount)
{
    for (const Ref<Label>& text : rewardTexts)
        text->SetText(Util::Convert(amount));
}

void UIGameOver::ShowResult(bool isWin)
{
    hasWon = isWin;
    ValidateNextButtonOnWin();
    // `ScriptedStay` runs on game time, so a scale of 0 left over from the fight would hold the
    // scripted result forever.
    Time::SetScale(1);
    GameTracking::FightCountUntilWin.Add(1);

    const auto onStart = [this, isWin] {
        // The count already includes this fight: a win after two losses reports 3, and only then
        // does it go back to 0.
        GameTracking::LogEventBattleEnd(BattleController::CustomerLabel(),
            DataManager::CurrentBossInfo()->opponentLevel, isWin ? 1 : 0, GameTracking::FightCountUntilWin());
        if (isWin)
            GameTracking::FightCountUntilWin.Set(0);
        (isWin ? panelWin : panelLose)->SetActive(true);
        OnShowResult(isWin);
    };
    if (anim->Status() != UIAnimStatus::IsShow)
        anim->Show({this, onStart}, nullptr, true);
}

void UIGameOver::OnShowResult(bool isWin)
{
    status = UIAnimStatus::IsShow;
    PostEvent(EventID::OnShow3dBattle, isWin);
    if (!isScripted) {
        buttonsDelay = AfterReal(ButtonsDelay, [this, isWin] { OnShowButton(isWin); });
        return;
    }

    FirebaseManager::LogUserStoryStep(StoryTellingManager::endStrongBeginning);
    GameStateManager::None();
    if (StoryTellingConfig::isOnComic()) {
        *DataManager::isFirstStoryTelling = false;
        StartRoutine(StartStoryTelling());
    } else {
        After(ScriptedStay, &UIGameOver::BackToTrainAfterStrongBegining);
    }
}

// Waits three seconds, then adds each frame's time to the alpha, so the fade from 0 to 0.7 takes
// about 0.7 seconds before the comic loads.
Routine UIGameOver::StartStoryTelling()
{
    co_await Seconds(ScriptedStay);
    while (fadeImg->color.a < ComicFadeAlpha) {
        fadeImg->color.a += Time::Delta();
        co_await NextFrame();
    }
    Scenes::Load(AllSceneName::Comic);
}

void UIGameOver::BackToTrainAfterStrongBegining()
{
    *DataManager::isFirstStoryTelling = false;
    LeaveForGym();
}

void UIGameOver::OnShowButton(bool isWin)
{
    if (!isWin)
        return;
    // Before the save, so that the win is never stored without its reward.
    DataManager::UserData()->fightReward = _coinRewardFighting;
    if (StageData* stage = DataManager::StagesAsset().GetRandom()) {
        stage->unlockBy = UnlockType::Star;
        DataManager::SaveGameData();
    }
    roundBonus->Init(_coinRewardFighting);
}

void UIGameOver::HurryButtons()
{
    if (buttonsDelay) {
        // Stopped first, or the timer would run the same step a second time.
        buttonsDelay.Stop();
        OnShowButton(hasWon);
    }
}

// Before the final, being able to fight is enough; the final also asks for all exercises to be
// complete. A champion gets no button.
void UIGameOver::ValidateNextButtonOnWin()
{
    const PlayerData& customer = *DataManager::CurrentPlayer();
    const bool isDue = customer.IsCanFight() && !customer.isChampion;
    btnNext->SetActive(isDue && (IsBeforeFinal(customer) || DataManager::IsCompleteAllEx()));
    titleNext->SetText(IsBeforeFinal(customer) ? "NEXT BATTLE" : "FINAL BATTLE");
}

void UIGameOver::Btn_TapNext()
{
    // If the delay is still running, this notes a win's reward in `fightReward` now. The payment
    // then comes before the save, so the save includes it.
    HurryButtons();
    if (const double pending = DataManager::UserData()->fightReward; pending > 0)
        Pay(pending);
    CheckToShowInterstitialAds();
    DataManager::SaveGameData();
    Scenes::Load(AllSceneName::Battle);
}

void UIGameOver::OnBackKey()
{
    if (!isScripted)
        OnClickBackBtn();
}

void UIGameOver::OnClickBackBtn()
{
    // `Hide` changes the status at once, so a second press during the closing animation ends here,
    // as does one before the result is shown.
    if (status != UIAnimStatus::IsShow)
        return;
    HurryButtons();
    Hide(Bind<>([this] {
        // Nothing is paid here: an unclaimed 450 stays noted as 450, and after an ad the note is
        // 0.
        DataManager::UserData()->fightReward = _isGetAds ? 0 : _coinRewardFighting;
        LeaveForGym();
        CheckToShowInterstitialAds();
    }));
}

void UIGameOver::Hide(Action onHideDone)
{
    status = UIAnimStatus::IsAnimationHide;
    anim->Hide(Bind<>([this, onHideDone] {
        // The callback comes before `DestroyBox` because it may still use this popup.
        onHideDone();
        status = UIAnimStatus::IsHide;
        DestroyBox();
    }));
}

void UIGameOver::CheckToShowInterstitialAds(Action onDone)
{
    GameTracking::LogEventAdsInterRequest(AdPlacement);
    MaxManager::instance->ShowInterstitialAds(AdPlacement);
    onDone();
}

void UIGameOver::OnClickAdsBtn()
{
    // Left running, the delay could note the reward again after the ad has paid it.
    HurryButtons();
    adsBtn->Claim(AdPlacement, {this, &UIGameOver::GrantAdReward});
}

void UIGameOver::GrantAdReward()
{
    // The first call sets the flag and goes on; a repeated one returns without paying again.
    if (std::exchange(_isGetAds, true))
        return;
    adsBtn->LogSuccess(AdPlacement);
    roundBonus->StopRotate();
    Pay(roundBonus->coinGetAds);
    ShowAmount(roundBonus->coinGetAds);

    const PlayerData& customer = *DataManager::CurrentPlayer();
    const bool canGoOn = (customer.IsCanFight() && IsBeforeFinal(customer))
        || (DataManager::IsCompleteAllEx() && !customer.isChampion);
    if (!canGoOn) {
        Hide();
        LeaveForGym();
        return;
    }
    roundBonus->SetActive(false);
    adsBtn->SetActive(false);
    btnNext->SetActive(true);
    // Only x changes: the button moves to 0 across and keeps its y and z.
    const Vec3 place = btnNext->LocalPosition();
    btnNext->SetLocalPosition({0, place.y, place.z});
}

} // namespace liftora
