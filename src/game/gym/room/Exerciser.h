#pragma once

#include "game/framework/fsm/Character.h"

namespace liftora {

struct ExerciseData;

/// Someone around whom a `MachineController` builds machines: the trainee or a champion.
class Exerciser : public Character {
public:
    /// Starts the exercise's motion, its machine being ready.
    virtual void PlayExercise(const ExerciseData& exercise, bool needRebind) = 0;
};

} // namespace liftora
