#pragma once

#include "engine/ui/Input.h"
#include "game/framework/util/BehaviorController.h"

#include <string>

namespace liftora {

/// The base of what reacts to a finger on a button.
class BaseButtonController : public BehaviorController, public PointerHandler {
public:
    using CallBackClick = Action;

    Ref<Image> imgButton;

    void OnClick(CallBackClick callback)
    {
        if (callback)
            callBackClick = std::move(callback);
    }

protected:
    void Awake() override { imgButton = Owner().Get<Image>(); }

    CallBackClick callBackClick;
};

/// Gives the button on its object a press effect and a click sound.
class ButtonController : public BaseButtonController {
public:
    bool scaleWhenClick = true;
    Vec3 scaleTo{1}; ///< At rest.
    float scaleValue = 0.8f; ///< Divides the scale while pressed.
    std::string nameSoundButton = "Tab_idle";

private:
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override { callBackClick(); }

    bool pressed = false;
};

} // namespace liftora
