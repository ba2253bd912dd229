#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"
#include "game/framework/state/GameManagerBase.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace liftora {

class PlayerUi3D;

/// Starts the fight, and turns the end of the knockout camera's swing into the states of a win or a loss.
class BattleController : public Component {
public:
    static inline Ref<BattleController> instance;

    std::vector<float> powerExtras;
    Ref<PlayerUi3D> player3dUi;
    Ref<AudioSource> audioSource; ///< The fight's music.

    static const std::vector<float>& PowerExtras() { return instance->powerExtras; }
    /// The nearest entry to `index`; 1 when there are none.
    static float GetPowerExtra(int index);
    /// The customer as the fight's analytics events name it.
    static std::string CustomerLabel();

private:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnCompleteCamera3dBattle(const MessageDamage& death);
    void PlayLoss();
    void OnShow3dBattle(bool isWin);
};

/// The fight scene's state manager: it moves a won fight on to `Complete`.
class GameCoreManager : public GameManagerBase<GameCoreManager> {
    void IdleGame(const std::any&) override { Time::SetScale(1); }
    void WaitingGameComplete(const std::any&) override;
};

/// For trying a fight's scene by itself: steps the state to `Play`.
class AutoPlayTesting : public Component {
    void Start() override { StartRoutine(Begin()); }
    Routine Begin();
};

} // namespace liftora
