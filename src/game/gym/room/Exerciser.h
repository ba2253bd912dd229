#pragma once

#include "game/framework/fsm/Character.h"

namespace liftora {

struct ExerciseData;

/// Someone around whom a `MachineController` builds machines: the trainee or a champion.
class Exerciser : public Character {
public:
    /// Starts the exercise's motion, its machine being ready.
    void PlayExercise(const ExerciseData& exercise, bool needRebind);

protected:
    /// `speedExtend` tells by how much this character hurries the exercise's timer.
    explicit Exerciser(float (*speedExtend)())
        : speedExtend(speedExtend)
    {
    }

private:
    float (*speedExtend)();
    std::unique_ptr<FiniteState> exerciseState;
};

} // namespace liftora
