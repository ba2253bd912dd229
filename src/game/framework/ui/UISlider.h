#pragma once

#include "engine/ui/Slider.h"
#include "game/Engine.h"

#include <string>
#include <string_view>

namespace liftora {

/// A slider with a label for its value, which it can keep in the preferences under its object's name.
class UISlider : public Component {
public:
    Ref<Slider> slider; ///< When not wired, the one on its object.
    Ref<Label> valueText; ///< Optional.
    float scaleValue = 1; ///< From the slider's value to the one shown.
    std::string valueFormat = "#0.0"; ///< After the point, "0" is a digit always shown and "#" one shown unless 0.
    std::string valueName; ///< Follows the number.
    bool toUpper = true;
    bool autoUpdateStatus = true;
    bool autoSaveLoad = true;

    float Value() const { return slider->Value(); }
    void SetValue(float value) { slider->SetValue(value); }
    float ScaleValue() const { return Value() * scaleValue; }
    void SetScaleValue(float value) { SetValue(value / scaleValue); }
    float MinValue() const { return slider->minValue; }
    void SetMinValue(float value) { slider->minValue = value; }
    float MaxValue() const { return slider->maxValue; }
    void SetMaxValue(float value) { slider->maxValue = value; }
    bool WholeNumbers() const { return slider->wholeNumbers; }
    void SetWholeNumbers(bool value) { slider->wholeNumbers = value; }
    void SetStringValue(std::string_view text);

    void UpdateStatus();
    void OnChangedAction(Callback<float> action) { slider->onValueChanged.Add(std::move(action)); }
    void OnValueChanged(float value);
    /// Takes `timeAnimation` for each step of the graphics quality, and so jumps at the lowest.
    void SetValueAnimation(float nextValue, float timeAnimation);

private:
    void Awake() override;
    void Start() override;
};

} // namespace liftora
