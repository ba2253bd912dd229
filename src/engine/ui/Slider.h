#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Image;

/// A value within a range, shown as a bar. With `interactable` off it is only a display.
class Slider : public Control, public DragHandler {
public:
    Ref<Image> fill; ///< Optional; its fill amount follows the value.
    Ref<Object> handle; ///< Optional; its anchors follow the value from left to right.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float Value() const { return value; }
    /// Held to the range. Raises `onValueChanged` when that changes it.
    void SetValue(float next);

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void Show();

    float value = 0;
};

} // namespace engine
