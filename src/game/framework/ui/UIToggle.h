#pragma once

#include "engine/ui/Toggle.h"
#include "game/Engine.h"

#include <string>

namespace liftora {

class UILocalizedText;

enum class ToggleBt { Toggle_Sound, Toggle_Music };

/// The switch of the sound effects or of the music.
class UIToggle : public Component {
public:
    static inline Ref<UIToggle> instance; ///< The one made last.

    Ref<Toggle> toggle; ///< When not wired, the one on its object.
    Ref<UILocalizedText> status; ///< Optional.
    Ref<Object> objOff; ///< Optional; active while the switch is off.
    std::string keyOn = "On";
    std::string keyOff = "Off";
    ToggleBt toggleType = ToggleBt::Toggle_Sound;

    bool IsOn() const { return toggle && toggle->IsOn(); }
    void SetOn(bool isOn);
    void UpdateStatus();
    virtual void OnChangedAction(Callback<bool> action);
    virtual void OnValueChanged(bool isOn);

protected:
    void Awake() override;
    void Start() override;
};

/// A switch that also vibrates the device when it goes on.
class UIVibrate : public UIToggle {
public:
    /// Vibrates when the switch made last is on.
    static void Vibrate();
    void ToggleVibrate(bool isOn);

private:
    void Start() override;
};

} // namespace liftora
