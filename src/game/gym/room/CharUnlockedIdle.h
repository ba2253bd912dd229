#pragma once

#include "game/gym/room/Exerciser.h"

namespace liftora {

class MachineController;
class SkinCharacterUnlocked;

/// A champion who stays on in the gym: he trains at random, and in between rests or walks around his spot. All of his
/// waits are on real time.
class CharUnlockedIdle : public Exerciser {
public:
    CharUnlockedIdle()
        : Exerciser(SpeedExtend)
    {
    }

    Ref<SkinCharacterUnlocked> skinManager;
    Ref<MachineController> machineController;
    Ref<Object> model; ///< Where it starts is the centre of his round.

    /// Dresses him as this customer of the roster.
    void InitData(int id);
    static float SpeedExtend();

    /// One exercise, and what follows it.
    Routine RandomExercise();
    /// The whole round.
    Routine MoveAround();

private:
    void Start() override;
    Routine Live();

    std::vector<Vec3> _listTransform;
};

} // namespace liftora
