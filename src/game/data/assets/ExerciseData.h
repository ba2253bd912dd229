#pragma once

#include "engine/ui/Sprite.h"
#include "game/data/assets/SaveData.h"

namespace liftora {

enum class ExerciseType { Arm, Leg, Body };

/// What the save keeps of an exercise, once for each customer.
struct ExerciseSaveData : SaveData {
    int level = 0;
    double costUpgrade = 0; ///< Dollars for the next upgrade.
    int levelMax = 0;
    int levelUnlockNextEx = 0;
};

/// An exercise of the gym. Its `id` also names its animation trigger.
struct ExerciseData : ExerciseSaveData {
    int idEx = 0; ///< Its key in the upgrade times and in the customers' rows.
    double incomeBase = 0;
    float percentCost = 0; ///< What each upgrade adds to the cost; 0.1 is 10%.
    engine::Sprite spIcon;
    engine::Sprite spIconMax;

    /// Dollars a tick.
    double GetIncome() const;
    /// The machine's look for this level: 0 at the start, the number of looks at the cap.
    float LevelMachine() const;
    void UpCostUpgrade() { costUpgrade += costUpgrade * percentCost; }
};

} // namespace liftora
