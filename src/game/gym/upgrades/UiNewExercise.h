#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

class UIAnimation;
struct ExerciseData;

/// Announces an exercise that has just unlocked, and offers to train it.
class UiNewExercise : public Popup<UiNewExercise, PathPrefabs::UI_NEW_EXERCISE> {
public:
    static inline PerRun<bool> isShow;

    Ref<UIAnimation> uIAnimation;
    Ref<Label> txtNameEx;
    Ref<Image> iconEx;
    Ref<Button> closeBtn, trainNowBtn;

    void Init(ExerciseData& exercise);
    void OnBackKey() override { Dismiss(); }

private:
    void OnAwake() override;
    void OnDestroy() override { *isShow = false; }

    void OnClickTrainNowBtn();
    void Dismiss();

    ExerciseData* _exercise = nullptr;
};

} // namespace liftora
