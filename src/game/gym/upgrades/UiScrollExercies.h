#pragma once

#include "game/Engine.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace liftora {

class UIAnimation;
struct ExerciseData;

/// The gym's main spending panel: a row for each of the current customer's exercises, under the customer's level. It
/// also keeps the customer's total income, which every tick pays, equal to the sum of the exercises.
class UiScrollExercies : public Component {
public:
    static inline Ref<UiScrollExercies> Instance;

    Ref<UIAnimation> uIAnimation;
    Template prItemExercises;
    Ref<Object> content; ///< Holds the rows, and is what `scrollRect` scrolls.
    Ref<Label> txtLevel;
    Ref<Image> imgFill;
    Ref<ScrollView> scrollRect;

    void Show();
    void Hide();
    /// Dollars a tick from the unlocked exercises, doubled for a player who owns double income.
    double GetTotalIncome() const;
    /// What unlocks the exercise at `index`; empty for the first.
    static std::string GetLevelUnlock(int index);

    /// Takes the current customer's exercises and clears the rows.
    void FillData();
    void LoadUiFill();
    /// Makes the rows.
    void ReLoadAllEx();
    void ScrollToFirstExCanUpgrade();
    void ChangeExDefault();

    // For developers.
    void UnlockAllChar();
    void UnlockAllEx();

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;

    void OnCustomerChanged();
    static void ExercisesAsset_OnUnlock(ExerciseData& exercise);
    void OnUpgradeExerciseHandle();
    void ClearRows();

    std::vector<ExerciseData*> listExerciseData;
    std::vector<Ref<Object>> _listEx;
};

} // namespace liftora
