#pragma once

#include "game/battle/fighters/FighterStates.h"
#include "game/framework/events/Messages.h"
#include "game/framework/fsm/Character.h"

namespace liftora {

/// One of the two fighters. From the first tap it attacks whenever its timer runs out, and the attack's animation
/// deals the damage through the event bus. The tap gauge makes the player's timer run faster.
class CharacterInBattle : public Character {
public:
    static constexpr int DEAD_LAYER = 8; ///< "DeadBody", which knocks spectators over.

    Ref<CharacterInBattle> charTarget;
    TeamType currentTeam = TeamType::Red;
    Ref<Object> headTf; ///< Where hits are shown.
    Ref<Object> fxFinish; ///< Optional; shown during the finisher.
    float percentSpeedBase = 3; ///< A full gauge adds one attack in this many seconds.

    bool IsDead() const { return isDead; }
    float Health() const { return currentHealth; }

    void Init() override;
    void LoadDataFighting();
    void UpdateStats();
    /// Only once, and only while the fight is on.
    virtual void Die(const MessageDamage& msg);

    // The events of the attack clips.
    void EventAnimAttack();
    void EventAnimAttackFinish();
    void EventStartTimeScale();

    /// Deals an ordinary hit.
    void OnDame();

private:
    struct States {
        States(Character& fighter, FiniteStateMachine& machine);

        IdleSlapFiniteState idleState;
        FighttingFiniteState attackState, finishHim, finishHim_Boss, victoryState, knoctoutState;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsPlayer() const { return currentTeam == TeamType::Red; }
    void RunTimer();
    void StartAttack();
    void PostAttack(float damage);
    void ShowFinisherEffect(bool show);
    void OnStartFighting();
    void OnAttackHandle(MessageAttack& attack);
    void OnDeath(const MessageDamage& death);
    void DelayTime();
    void MoveBack();

    std::optional<States> states;
    float speedFitingBase = 2; ///< Seconds between attacks.
    float speedFiting = 2; ///< Seconds to the next attack.
    float tempSpeedTap = 0; ///< The gauge's last speed value.
    float tempTapFighting = 0; ///< What the taps take off the timer in this frame.
    float currentDamage = 0;
    float currentDamageMax = 0;
    float currentHealth = 0;
    float startHealth = 1;
    bool isDead = false;
    bool canAutofight = false;
    bool isFinishFighting = false; ///< One of the two is down.
    bool isFinishim = false; ///< The current attack is the finisher.
};

/// Switches objects on or off when a given fighter goes down.
class DieHelper : public Component {
public:
    Ref<Character> character;
    bool active = false;
    std::vector<Ref<Object>> gameObjects;

private:
    void OnEnable() override;
    void OnDeath(const MessageDamage& death);
};

} // namespace liftora
