#pragma once

#include "driver/Bot.h"
#include "game/data/save/DataManager.h"
#include "game/gym/upgrades/ItemExercises.h"

namespace liftora {

/// Taps the upgrade button of the first exercise that is below its cap, or drags the list to bring it into view.
inline void TapAnUpgrade(Driver& game)
{
    for (const ItemExercises* row : Scenes::FindAll<ItemExercises>()) {
        const ExerciseData& exercise = *row->exerciseData;
        if (exercise.isUnlocked && exercise.level < exercise.levelMax) {
            Bot(game).ScrollToAndTap(*row->btnUpgrade);
            return;
        }
    }
}

} // namespace liftora
