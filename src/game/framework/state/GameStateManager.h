#pragma once

#include "game/Engine.h"

#include <any>
#include <string_view>
#include <vector>

namespace liftora {

class UIAnimation;

enum class GameState {
    None,
    LoadMain,
    Idle,
    LoadGame,
    Init,
    Ready,
    Play,
    WaitGameOver,
    GameOver,
    WaitComplete,
    Complete
};

std::string_view Name(GameState state);

/// Holds the game-wide state, which is the hinge between the scenes: they never call each other, they set and watch
/// this. It also installs the hooks of `UIAnimation` and keeps the registry of the screens and popups that have played.
class GameStateManager : public Component {
public:
    /// Raised with the current state, the last one and the change's payload.
    using StateSignal = Signal<GameState, GameState, const std::any&>;

    static inline Ref<GameStateManager> instance;
    static inline PerRun<bool> isBusy; ///< While the application is paused.
    static inline Ref<UIAnimation> CurScreen;
    static inline Ref<UIAnimation> CurPopup;
    static inline PerRun<std::vector<Ref<UIAnimation>>> listScreen;
    static inline PerRun<std::vector<Ref<UIAnimation>>> listPopup;

    static StateSignal& OnStateChanged();

    static GameState CurrentState() { return instance ? instance->current : GameState::None; }
    /// Writing the same state again tells nobody, but makes it the last state too.
    static void SetCurrentState(GameState state);
    static GameState LastState() { return instance->lastState; }

    static void None(std::any data = {}) { Change(GameState::None, std::move(data)); }
    static void LoadMain(std::any data = {}) { Change(GameState::LoadMain, std::move(data)); }
    static void Idle(std::any data = {});
    static void LoadGame(std::any data = {}) { Change(GameState::LoadGame, std::move(data)); }
    static void Init(std::any data = {}) { Change(GameState::Init, std::move(data)); }
    static void Ready(std::any data = {}) { Change(GameState::Ready, std::move(data)); }
    static void Play(std::any data = {}) { Change(GameState::Play, std::move(data)); }
    static void WaitGameOver(std::any data = {}) { Change(GameState::WaitGameOver, std::move(data)); }
    static void GameOver(std::any data = {}) { Change(GameState::GameOver, std::move(data)); }
    static void WaitComplete(std::any data = {}) { Change(GameState::WaitComplete, std::move(data)); }
    static void Complete(std::any data = {}) { Change(GameState::Complete, std::move(data)); }

private:
    static void Change(GameState state, std::any data);

    void Awake() override;
    void OnPause(bool paused) override { *isBusy = paused; }
    void InitUIAnimation();

    GameState lastState = GameState::None;
    GameState current = GameState::None;
};

} // namespace liftora
