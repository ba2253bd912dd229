/*
 * Carries a fight from its start to its result. The end of the camera's swing brings the death
 * message, whose team is the side that fell, and this picks the waiting state for a win or a loss.
 * A won fight is then completed by `GameCoreManager` and a lost one by `PlayLoss`, each after a
 * delay and only if the state is still the one that was waited in.
 */
#include "game/battle/arena/BattleController.h"

#include "engine/world/AudioSource.h"
#include "game/battle/fighters/PlayerUi3D.h"
#include "game/data/save/DataManager.h"
#include "game/framework/audio/MusicManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {
namespace {

constexpr float SlowestScale = 0.25f;

// Seconds of game time.
constexpr float SlowMotionDelay = 0.25f;
constexpr float SlowMotionTime = 0.5f;
// Longer than the slow motion, which ends after 0.25 + 0.5 = 0.75 seconds, so the time scale is
// back at 1 before the state moves on.
constexpr float GameOverDelay = 1;
constexpr float CompleteDelay = 2;

} // namespace

void BattleController::OnEnable()
{
    // The scale is global, so one left over from elsewhere would slow this fight too.
    Time::SetScale(1);
    Listen(this, EventID::OnShow3dBattle, &BattleController::OnShow3dBattle);
    Listen(this, EventID::OnCompleteCamera3dBattle, &BattleController::OnCompleteCamera3dBattle);
    Subscribe(GameStateManager::OnStateChanged(), [this](GameState current, GameState last, const std::any&) {
        // Entering `Play` from any state but `Ready` leaves the 3D view as it is.
        if (current == GameState::Play && last == GameState::Ready)
            player3dUi->SetActive(false);
    });
}

void BattleController::Start()
{
    audioSource->SetMuted(!MusicManager::isOnMusic());
    GameStateManager::Play();
    GameTracking::LogEventBattleStart(CustomerLabel(), DataManager::CurrentBossInfo()->opponentLevel);
}

std::string BattleController::CustomerLabel()
{
    return fmt::format("{}_Level {}", DataManager::CurrentPlayer()->id, DataManager::CurrentPlayer()->level);
}

float BattleController::GetPowerExtra(int index)
{
    const std::vector<float>& extras = PowerExtras();
    // With three entries, index -1 gives the first and 7 the last. The test for an empty list must
    // come first, because `std::clamp` needs a lower bound that is not above the upper one.
    return extras.empty() ? 1 : extras[std::clamp(index, 0, int(extras.size()) - 1)];
}

void BattleController::OnCompleteCamera3dBattle(const MessageDamage& death)
{
    audioSource->Stop();
    if (death.team == TeamType::Blue) {
        GameStateManager::WaitComplete();
    } else {
        GameStateManager::WaitGameOver();
        PlayLoss();
    }
}

void BattleController::PlayLoss()
{
    MusicManager::StopMusic();
    // The tween passes each value from 1 down to 0.25 straight to the time scale; its completion
    // then jumps back to full speed.
    tween::Value(*this, 1, SlowestScale, SlowMotionTime, Time::SetScale).Delay(SlowMotionDelay).OnComplete(this, [] {
        Time::SetScale(1);
    });
    SoundManager::Play(fmt::format("sfx_crowd_oohs_0{}", Random::Range(1, 4)));
    tween::Call(*this, GameOverDelay, Bind<>([] {
        // The state may have changed during the delay, and a late call must not end another phase.
        if (GameStateManager::CurrentState() == GameState::WaitGameOver)
            GameStateManager::GameOver();
    }));
}

void BattleController::OnShow3dBattle(bool isWin)
{
    player3dUi->SetActive(true);
    if (isWin)
        player3dUi->PlayerWin();
    else
        player3dUi->PlayerLose();
}

void GameCoreManager::WaitingGameComplete(const std::any&)
{
    tween::Call(*this, CompleteDelay, Bind<>([] {
        if (GameStateManager::CurrentState() == GameState::WaitComplete)
            GameStateManager::Complete();
    }));
}

Routine AutoPlayTesting::Begin()
{
    GameStateManager::Init();
    co_await NextFrame();
    GameStateManager::Play();
}

} // namespace liftora
