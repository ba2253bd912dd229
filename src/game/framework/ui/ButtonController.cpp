/*
 * A press on an interactable button changes its scale and plays the sound; release or disabling
 * brings the scale back. `pressed` pairs the two, so a release without an accepted press does
 * nothing.
 */
#include "game/framework/ui/ButtonController.h"

#include "game/features/main/HandSuggestClick.h"
#include "game/framework/audio/SoundManager.h"

namespace liftora {

void ButtonController::OnPointerDown(const Pointer&)
{
    const auto* button = Owner().Get<Button>();
    if (!button || !scaleWhenClick || !button->CanInteract())
        return;
    pressed = true;
    HandSuggestClick::DoClick();
    // With the defaults this is 1 / 0.8 = 1.25, so the button grows.
    ScaleUpdate(scaleTo / scaleValue);
    SoundManager::Play(nameSoundButton);
}

// Also when the button has stopped being interactable meanwhile: it must not stay pressed.
void ButtonController::OnPointerUp(const Pointer&)
{
    if (!std::exchange(pressed, false))
        return;
    HandSuggestClick::DoClick();
    ScaleUpdate(scaleTo);
}

void ButtonController::OnDisable()
{
    if (!std::exchange(pressed, false))
        return;
    StopMove();
    Owner().SetLocalScale(scaleTo);
}

} // namespace liftora
