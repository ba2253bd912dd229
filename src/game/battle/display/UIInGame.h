#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"
#include "game/framework/state/GameStateManager.h"

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

class InfoFightBatle;
class SafeArea;

/// The tutorial's step that leads to the first fight and lasts until the first tap in it.
inline constexpr int FightTutorialStep = 3;

/// The root of the fight's display: the tap button, the hit and knockout markers, and the way to the result popup.
class UIInGame : public Component {
public:
    static inline Ref<UIInGame> Instance;

    Ref<SafeArea> safeArea;
    Ref<Object> touchPanel; ///< Optional, like the next three.
    Ref<Button> resumeButton, backButton, playButton;
    Ref<Button> fightButton;
    Ref<Button> completeButton; ///< Wins at once. For developers: it is never shown.
    Ref<InfoFightBatle> infoFightChar, infoFightBoss;
    Ref<Object> objCountdown;
    Ref<Animator> objHit;
    Ref<Object> objHit1, objHit2; ///< The hit marker's two looks; the second is the finisher's.
    Ref<Object> objKo;
    Ref<Object> objYouLose;
    Ref<Object> tutSpeedFight;
    Ref<Object> modelPlayer, modelBoss;

    /// The countdown has ended: opens the tap button, with a tip for a beginner.
    void CheckShowTut();

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void Init();
    void Btn_Fight_Speed_Click();
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    void HideNavigation();
    void OnDamage(const MessageDamage& msg);
    void OnDeath(const MessageDamage& msg);

    bool _isHit2 = false;
};

} // namespace liftora
