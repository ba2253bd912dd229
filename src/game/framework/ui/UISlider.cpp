/*
 * Ties a slider to a label and to a stored preference. `Awake` restores the stored value, `Start`
 * begins listening, and from then on each change passes through `OnValueChanged`, which refreshes
 * the label and saves.
 */
#include "game/framework/ui/UISlider.h"

#include "game/framework/util/QualityManager.h"
#include "game/framework/util/TextCase.h"

#include <algorithm>

namespace liftora {
namespace {

// Only the decimals of the pattern count. With "0.0##", 1.5 is first written as "1.500"; the two
// optional places then allow two zeros to go, which leaves "1.5".
std::string FormatNumber(float value, std::string_view pattern)
{
    if (pattern.empty())
        return fmt::format("{}", value);
    const std::size_t point = pattern.find('.');
    const std::string_view decimals = point == pattern.npos ? "" : pattern.substr(point + 1);
    auto optional = std::ranges::count(decimals, '#');
    const auto most = std::ranges::count(decimals, '0') + optional;
    std::string text = fmt::format("{:.{}f}", value, int(most));
    for (; optional > 0 && text.ends_with('0'); --optional)
        text.pop_back();
    // With "0.##", 2 goes from "2.00" to "2.", and the bare point is dropped here.
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

void UISlider::Awake()
{
    if (!slider)
        slider = Owner().Get<Slider>();
    // Runs before `Start` adds the listener, so restoring does not save the value again. Without a
    // stored value the slider keeps its own.
    if (slider && autoSaveLoad)
        SetValue(Prefs().GetFloat(Owner().Name(), Value()));
}

void UISlider::Start()
{
    OnChangedAction(Bind<float>(&UISlider::OnValueChanged));
    if (autoUpdateStatus)
        UpdateStatus();
}

void UISlider::SetStringValue(std::string_view text)
{
    if (valueText)
        valueText->SetText(toUpper ? ToUpperCase(text) : std::string(text));
}

void UISlider::UpdateStatus()
{
    SetStringValue(FormatNumber(ScaleValue(), valueFormat) + valueName);
}

void UISlider::OnValueChanged(float value)
{
    if (autoUpdateStatus)
        UpdateStatus();
    if (autoSaveLoad) {
        // Saves the slider's own value, not the scaled one on the label, to match what `Awake`
        // reads.
        Prefs().SetFloat(Owner().Name(), value);
        Prefs().Flush();
    }
}

void UISlider::SetValueAnimation(float nextValue, float timeAnimation)
{
    // Sets the exact target and refreshes the label even when `autoUpdateStatus` is off.
    const auto arrive = [this, nextValue] {
        SetValue(nextValue);
        UpdateStatus();
    };
    // Ends an animation that is still running, or the two would pull the slider in different
    // directions.
    tween::Kill(*this);
    const int quality = QualityManager::QualityInt();
    if (quality <= 0) {
        arrive();
        return;
    }
    // At quality 2, a `timeAnimation` of 0.5 takes 1 second.
    tween::Value(*this, Value(), nextValue, float(quality) * timeAnimation, [this](float value) {
        SetValue(value);
    }).OnComplete(this, arrive);
}

} // namespace liftora
