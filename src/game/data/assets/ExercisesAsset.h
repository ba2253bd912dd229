#pragma once

#include "game/data/assets/BaseAsset.h"
#include "game/data/assets/ExerciseData.h"

namespace liftora {

/// One exercise of one customer.
struct ExerciseInfo {
    int idEx = 0;
    int lvMax = 0;
    int lvUnlockNext = 0;
};

struct ExerciseInfoData {
    std::vector<liftora::ExerciseInfo> ExerciseInfo;
};

struct DataTimeUpgrade {
    double TimeEx = 0; ///< What the upgrade from this level adds to the customer's progress.
};

struct DataTimeUpgradeEx {
    std::vector<DataTimeUpgrade> dataTime; ///< By level.
};

/// The exercises, with the tables that say who trains which and how far. All customers share the entries; the save
/// swaps each one's state in when the customer changes.
class ExercisesAsset : public BaseAsset<ExerciseData> {
public:
    int maxLevelMachine = 5;
    std::vector<engine::Sprite> spritesIconEx, spritesIconExMax;
    /// Clip names. The import lists them one group after the other.
    std::vector<std::string> allArmAnim, allLegAnim, allBodyAnim;
    std::vector<DataTimeUpgradeEx> dataTimeUpgradeEx; ///< By `idEx`.

    // By customer.
    std::vector<ExerciseInfoData> listExerciseInfo;
    std::vector<double> listTotalTimeUpgradeLevel; ///< Computed: the upgrade time that one level takes.
    std::vector<double> listTotalTimeFigh; ///< Computed: the upgrade time of all exercises.
    std::vector<int> highestLevelFightPlayer; ///< Steps of fight strength that full training is worth.

    // By position.
    std::vector<double> baseIncome, baseCostUpgrade;
    std::vector<float> baseCostPercent;

    /// Falls back on the first unlocked entry; null when all are locked.
    ExerciseData* Current() override;
    ExerciseData* GetExerciseByIndex(int index) const;
    engine::Sprite GetIcon(std::string_view id) const;
    engine::Sprite GetIconMax(std::string_view id) const;
    static double GetCostBaseUpgrade(int index);
    /// Past the end of its table an exercise has nothing more to give.
    double GetTimeUpgradeEx(const ExerciseData& ex) const;
    /// Of the current customer.
    double GetTotalTimeUpgradeLevel() const;

    /// The exercises of the customer at position `id`, each given that customer's cap and unlock level.
    Entries UpdateListExerciseToScripObject(int id) const;
    /// The caps of the customer at position `id`.
    std::vector<int> GetListExChar(int id) const;
    /// Run it after the load and whenever the customer changes.
    void CalculateListTotalTimeUpgradeLevel();

    /// One upgrade for the current customer, which the caller has paid for. It may unlock the next exercise and
    /// level the customer up.
    void UpgradeLevel(ExerciseData& ex);

    std::vector<ExerciseSaveData> itemSaveListEx() const;
    using BaseAsset::ConvertToData;
    /// Replaces the state of every entry; one without a record starts afresh.
    void ConvertToData(const std::vector<ExerciseSaveData>& records);

    void AddAllExercises();
    void ResetData() override;

private:
    ExerciseData* FindByIdEx(int idEx) const;
};

} // namespace liftora
