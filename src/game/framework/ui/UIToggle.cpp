/*
 * Connects a switch to the stored sound or music setting, chosen by `toggleType`. `Awake` copies
 * the setting into the switch, and `Start` adds the listener that writes later changes back,
 * refreshes the display and starts or stops the music.
 */
#include "game/framework/ui/UIToggle.h"

#include "engine/device/Device.h"
#include "game/framework/audio/MusicManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/util/LocalizedManager.h"

namespace liftora {

void UIToggle::Awake()
{
    instance = this;
    if (!toggle)
        toggle = Owner().Get<Toggle>();
    // Done before `Start` adds the listener, so restoring the setting neither plays the click nor
    // touches the music.
    SetOn(toggleType == ToggleBt::Toggle_Music ? MusicManager::isOnMusic() : SoundManager::isOnSound());
}

void UIToggle::Start()
{
    OnChangedAction(Bind<bool>(&UIToggle::OnValueChanged));
    UpdateStatus();
}

void UIToggle::SetOn(bool isOn)
{
    if (toggle)
        toggle->SetOn(isOn);
}

void UIToggle::UpdateStatus()
{
    // With no switch wired, `IsOn` is false and the display shows the off state.
    if (objOff)
        objOff->SetActive(!IsOn());
    if (status)
        status->SetKey(IsOn() ? keyOn : keyOff);
}

void UIToggle::OnChangedAction(Callback<bool> action)
{
    if (toggle && action)
        toggle->onValueChanged.Add(std::move(action));
}

void UIToggle::OnValueChanged(bool isOn)
{
    UpdateStatus();
    if (toggleType == ToggleBt::Toggle_Sound) {
        SoundManager::isOnSound.Set(isOn);
    } else {
        MusicManager::isOnMusic.Set(isOn);
        if (isOn)
            MusicManager::PlayMusic();
        else
            MusicManager::StopMusic();
    }
    // Requested last, once the new setting is stored.
    SoundManager::Play("Tab_idle");
}

void UIVibrate::Start()
{
    // The base adds the listener that saves the setting, so leaving this call out would keep only
    // the vibration.
    UIToggle::Start();
    OnChangedAction(Bind<bool>(&UIVibrate::ToggleVibrate));
}

void UIVibrate::ToggleVibrate(bool isOn)
{
    if (isOn)
        ThisDevice().Vibrate();
}

void UIVibrate::Vibrate()
{
    if (instance && instance->IsOn())
        ThisDevice().Vibrate();
}

} // namespace liftora
