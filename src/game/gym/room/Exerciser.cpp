/*
 * Puts the figure into a new gym state for the given exercise, rebinding its animator first if
 * asked.
 */
#include "game/gym/room/Exerciser.h"

#include "engine/world/Animator.h"
#include "game/data/assets/ExerciseData.h"
#include "game/gym/income/GymStates.h"

namespace liftora {

void Exerciser::PlayExercise(const ExerciseData& exercise, bool needRebind)
{
    if (needRebind)
        anim->Rebind();
    auto next = std::make_unique<ExercisesGymFiniteState>(
        *this, fsm, ExercisesGymFiniteState::Length, exercise.id, speedExtend);
    // exerciseState still owns the previous state during the change; the assignment afterwards
    // destroys it.
    fsm.ChangeState(*next);
    exerciseState = std::move(next);
}

} // namespace liftora
