/*
 * Holds an on/off state. SetOn updates the mark before it tells listeners, and does neither when
 * nothing changes.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetOn(bool value)
{
    if (std::exchange(isOn, value) == value)
        return;
    ShowMark();
    onValueChanged(value);
}

void Toggle::OnPointerClick(const Pointer&)
{
    if (CanInteract())
        SetOn(!isOn);
}

void Toggle::ShowMark()
{
    if (onMark)
        onMark->SetActive(isOn);
}

} // namespace engine
