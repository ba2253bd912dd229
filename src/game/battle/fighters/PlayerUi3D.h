/*
 * Wraps two animation states, one for winning and one for losing, behind calls that switch the
 * state machine to them.
 */
#pragma once

#include "game/battle/fighters/FighterStates.h"
#include "game/framework/fsm/Character.h"

namespace liftora {

/// The figure that cheers or mourns on the result popup.
class PlayerUi3D : public Character {
public:
    void PlayerWin() { fsm.ChangeState(*victoryState); }
    void PlayerChampion() { PlayerWin(); }
    void PlayerLose() { fsm.ChangeState(*loseState); }

private:
    static constexpr const char* paramVictory = "Victory";
    static constexpr const char* paramLose = "Lose";
    static constexpr int VictoryVariants = 3;

    void Awake() override
    {
        Character::Awake();
        victoryState.emplace(*this, fsm, paramVictory, 0, VictoryVariants);
        loseState.emplace(*this, fsm, paramLose);
    }

    // Empty until Awake, because the states need the state machine; PlayerWin and PlayerLose
    // dereference them unchecked and must not be called earlier.
    std::optional<FighttingFiniteState> victoryState;
    std::optional<FighttingFiniteState> loseState;
};

} // namespace liftora
