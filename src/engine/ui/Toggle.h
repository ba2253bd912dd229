#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A switch that a tap flips.
class Toggle : public Control {
public:
    Ref<Object> onMark; ///< Optional; active while the toggle is on.
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when that changes it.
    void SetOn(bool value);

private:
    void OnEnable() override { ShowMark(); }
    void OnPointerClick(const Pointer&) override;
    void ShowMark();

    bool isOn = false;
};

} // namespace engine
