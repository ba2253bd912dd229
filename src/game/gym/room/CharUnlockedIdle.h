#pragma once

#include "game/framework/fsm/Character.h"

#include <memory>

namespace liftora {

class MachineController;
class SkinCharacterUnlocked;
struct ExerciseData;

/// A champion who stays on in the gym: he trains at random, and in between rests or walks around his spot. All of his
/// waits are on real time.
class CharUnlockedIdle : public Character {
public:
    Ref<SkinCharacterUnlocked> skinManager;
    Ref<MachineController> machineController;
    Ref<Object> model; ///< Where it starts is the centre of his round.

    /// Dresses him as this customer of the roster.
    void InitData(int id);
    void PlayExercise(const ExerciseData& exercise, bool needRebind);
    float SpeedExtend() const;

    /// One exercise, and what follows it.
    Routine RandomExercise();
    /// The whole round.
    Routine MoveAround();

private:
    void Start() override;
    Routine Live();

    std::vector<Vec3> _listTransform;
    std::unique_ptr<FiniteState> exerciseState;
};

} // namespace liftora
