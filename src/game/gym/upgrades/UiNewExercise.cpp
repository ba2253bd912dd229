/*
 * Shows one exercise and, if the player accepts, makes it current before telling the bus; both
 * buttons leave through the same dismissal.
 */
#include "game/gym/upgrades/UiNewExercise.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/UIAnimation.h"

namespace liftora {

void UiNewExercise::OnAwake()
{
    closeBtn->onClick.Add(this, &UiNewExercise::Dismiss);
    trainNowBtn->onClick.Add(this, &UiNewExercise::OnClickTrainNowBtn);
}

void UiNewExercise::Init(ExerciseData& exercise)
{
    *isShow = true;
    // Only the address is kept, so the exercise must outlive the popup.
    _exercise = &exercise;
    uIAnimation->Show();
    txtNameEx->SetText(exercise.name);
    iconEx->SetSprite(exercise.spIconMax);
}

void UiNewExercise::OnClickTrainNowBtn()
{
    // Set before the event goes out, so that a listener which asks for the current exercise gets
    // the new one.
    DataManager::SetCurrentExercise(_exercise);
    PostEvent(EventID::OnChangeExercies, _exercise);
    Dismiss();
}

void UiNewExercise::Dismiss()
{
    *isShow = false;
    uIAnimation->Hide(Bind(&UiNewExercise::DestroyBox));
}

} // namespace liftora
