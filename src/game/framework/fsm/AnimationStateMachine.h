#pragma once

#include "engine/world/Animator.h"
#include "game/Engine.h"

namespace liftora {

enum class AnimationID { None, Attack, GetSlap, Sad, MiniGame_Punch };
enum class AnimationState { Enter, Exit, Trigger };

struct MessageAnimator {
    AnimationID animId = AnimationID::None;
    Ref<Object> source;
    AnimationState state = AnimationState::Enter;
};

/// Runs along with an animator's state: it prepares the state's three notices and marks its trigger moment.
class AnimationStateMachine : public StateBehaviour {
public:
    AnimationID animID = AnimationID::None;
    float triggerAt = 0; ///< A fraction of the clip; 0 or less means at entry.
    bool isTrigger = true; ///< Whether that moment has been reached.
    Ref<Object> source;
    MessageAnimator enterMsg, exitMsg, triggerMsg;

    void OnStateEnter(Animator& animator) override
    {
        if (!source)
            source = animator.Owner();
        enterMsg = {animID, source, AnimationState::Enter};
        exitMsg = {animID, source, AnimationState::Exit};
        triggerMsg = {animID, source, AnimationState::Trigger};
        isTrigger = triggerAt <= 0;
    }
    void OnStateUpdate(Animator&, float normalizedTime) override
    {
        isTrigger = isTrigger || normalizedTime >= triggerAt;
    }
};

} // namespace liftora
