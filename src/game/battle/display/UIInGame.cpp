/*
 * Sets up the display with the tap button locked, and then follows the fight's events.
 * `CheckShowTut` unlocks the button; each tap is passed on as events for the gauge and the
 * fighters. Damage and death messages switch the markers, and state changes bring up the result
 * popup.
 */
#include "game/battle/display/UIInGame.h"

#include "engine/world/Animator.h"
#include "game/battle/display/FighterPanels.h"
#include "game/battle/popups/UIGameOver.h"
#include "game/data/save/DataManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/SafeArea.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

constexpr int FirstFightUserStep = 10;
constexpr int FirstFightFunnelStep = 13;

// A template, because the optional parts are references to different types.
void ShowIfPresent(const auto& part, bool show)
{
    if (part)
        part->SetActive(show);
}

} // namespace

void UIInGame::OnEnable()
{
    Subscribe(GameStateManager::OnStateChanged(), &UIInGame::OnStateChanged);
    Listen(this, EventID::OnDamage, &UIInGame::OnDamage);
    Listen(this, EventID::OnDeath, &UIInGame::OnDeath);
}

void UIInGame::Start()
{
    Init();
    safeArea->CheckBannerAdsConer();
}

void UIInGame::Init()
{
    fightButton->onClick.Add(this, &UIInGame::Btn_Fight_Speed_Click);
    completeButton->onClick.Add(this, [] { GameStateManager::WaitComplete(); });
    ShowIfPresent(playButton, true);
    ShowIfPresent(touchPanel, true);
    objCountdown->SetActive(true);
    _isHit2 = false;
    infoFightChar->FillDataChar();
    infoFightBoss->FillDataBoss();
    // Taps must wait until `CheckShowTut` opens the button.
    fightButton->interactable = false;
}

void UIInGame::CheckShowTut()
{
    const bool inTutorial = DataManager::UserData()->tutorialStep == FightTutorialStep;
    // The opening story shows the tip too, but only the tutorial step is logged as progress.
    if (inTutorial || *DataManager::isFirstStoryTelling)
        tutSpeedFight->SetActive(true);
    if (inTutorial) {
        FirebaseManager::LogUserStep(FirstFightUserStep);
        FirebaseManager::LogEventStepFtue(FirstFightFunnelStep);
    }
    fightButton->interactable = true;
}

void UIInGame::Btn_Fight_Speed_Click()
{
    tutSpeedFight->SetActive(false);
    PostEvent(EventID::OnFightButtonClick);
    // `step` refers to the user data itself, so the first tap moves the saved value from 3 to 4.
    // Later taps no longer match and leave it alone.
    if (int& step = DataManager::UserData()->tutorialStep; step == FightTutorialStep)
        ++step;
    PostEvent(EventID::OnStartFighting);
}

void UIInGame::OnStateChanged(GameState current, GameState, const std::any& data)
{
    // A win shows its popup already in the waiting state, and so passes `Complete` by name; a loss
    // waits for `GameOver` itself.
    if (current == GameState::WaitComplete) {
        modelPlayer->SetActive(false);
        UIGameOver::Setup().Init(GameState::Complete, data);
    } else if (current == GameState::GameOver) {
        HideNavigation();
        modelBoss->SetActive(false);
        UIGameOver::Setup().Init(GameState::GameOver, data);
    } else if (current == GameState::Play) {
        HideNavigation();
        ShowIfPresent(touchPanel, true);
    }
}

void UIInGame::HideNavigation()
{
    ShowIfPresent(resumeButton, false);
    ShowIfPresent(backButton, false);
}

void UIInGame::OnDamage(const MessageDamage& msg)
{
    // The team is the side that was hit, so the marker appears only for hits on the opponent.
    if (msg.team != TeamType::Blue)
        return;
    objHit->SetActive(true);
    objHit->Play("hit");
    // The look is chosen before the flag changes below. The contact without damage therefore still
    // shows the first look, and the hits after it show the second until `Init` clears the flag.
    objHit1->SetActive(!_isHit2);
    objHit2->SetActive(_isHit2);
    // Only the finisher's first contact does no damage.
    if (msg.damage == 0)
        _isHit2 = true;
}

void UIInGame::OnDeath(const MessageDamage& msg)
{
    // Here too the team is the side that fell: Blue means that the player has won.
    if (msg.team == TeamType::Blue) {
        objKo->SetActive(true);
        SoundManager::Play("ko");
    } else {
        objYouLose->SetActive(true);
    }
}

} // namespace liftora
