#pragma once

#include "game/framework/state/GameStateManager.h"

namespace liftora {

/// The base of a scene's manager `T`: from its start until it is destroyed, each change of the game state calls one
/// handler with the change's payload. A subclass that overrides a hook calls this one first.
template <class T>
class GameManagerBase : public Component {
public:
    static inline Ref<T> instance;

protected:
    void Awake() override { instance = static_cast<T*>(this); }
    void Start() override
    {
        GameStateManager::OnStateChanged().Add(this, &GameManagerBase::StateManager_OnStateChanged);
    }
    void OnDestroy() override { GameStateManager::OnStateChanged().Remove(this); }

    // A scene overrides the states that concern it.
    virtual void LoadMain(const std::any& /*data*/) { }
    virtual void IdleGame(const std::any& /*data*/) { }
    virtual void LoadGame(const std::any& /*data*/) { }
    virtual void InitGame(const std::any& /*data*/) { }
    virtual void ReadyGame(const std::any& /*data*/) { }
    virtual void PlayGame(const std::any& /*data*/) { }
    virtual void WaitingGameOver(const std::any& /*data*/) { }
    virtual void GameOver(const std::any& /*data*/) { }
    virtual void WaitingGameComplete(const std::any& /*data*/) { }
    virtual void CompleteGame(const std::any& /*data*/) { }

private:
    void StateManager_OnStateChanged(GameState current, GameState /*last*/, const std::any& data)
    {
        switch (current) {
        case GameState::None:
        case GameState::LoadMain:
            return LoadMain(data);
        case GameState::Idle:
            return IdleGame(data);
        case GameState::LoadGame:
            return LoadGame(data);
        case GameState::Init:
            return InitGame(data);
        case GameState::Ready:
            return ReadyGame(data);
        case GameState::Play:
            return PlayGame(data);
        case GameState::WaitGameOver:
            return WaitingGameOver(data);
        case GameState::GameOver:
            return GameOver(data);
        case GameState::WaitComplete:
            return WaitingGameComplete(data);
        case GameState::Complete:
            return CompleteGame(data);
        }
    }
};

} // namespace liftora
