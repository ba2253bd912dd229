#include "game/data/assets/ExerciseData.h"

#include "game/data/save/DataManager.h"

namespace liftora {

double ExerciseData::GetIncome() const
{
    // From level 20 on, every ten levels raise a multiplier.
    const int multiplier = std::max(level / 10, 1);
    return incomeBase * multiplier * (level + 1);
}

float ExerciseData::LevelMachine() const
{
    // The cap is 0 until the customer's exercise list has been built.
    if (levelMax <= 0)
        return 0;
    return float(level) / float(levelMax) * float(DataManager::ExercisesAsset().maxLevelMachine);
}

} // namespace liftora
