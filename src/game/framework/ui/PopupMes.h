#pragma once

#include "game/framework/ui/UIAnimation.h"

#include <string_view>

namespace liftora {

/// The message box: a title, a text and one or two buttons. A button's action runs once the box has finished hiding.
class PopupMes : public Component {
public:
    static inline Ref<PopupMes> instance;

    Ref<UIAnimation> anim;
    Ref<Label> title;
    Ref<Label> message;
    Ref<Button> confirmButton;
    Ref<Label> confirmButtonContent;
    Ref<Button> cancelButton;
    Ref<Label> cancelButtonContent;

    /// Dropped while the box is coming or going. An empty `cancel` hides that button.
    static void Show(std::string_view title, std::string_view message, std::string_view confirm, Action onConfirm = {},
        std::string_view cancel = {}, Action onCancel = {}, bool canHideOnHardwareButton = true);
    static void Hide();
    static UIAnimStatus Status()
    {
        return instance && instance->anim ? instance->anim->Status() : UIAnimStatus::IsHide;
    }
    static bool IsAnimation() { return instance && instance->anim && instance->anim->IsAnimation(); }

private:
    void Awake() override { instance = this; }
    void LateUpdate() override;
    void Offer(Button& button, Action action);

    bool CanHideOnHardwareButtonClick = true;
    Action actionOnHide;
};

/// The two answers of a confirmation, for buttons to be bound to.
class UiPopup : public Component {
public:
    void Btn_Yes_Exit_Click();
    void Btn_Yes_Fight_Click();
};

} // namespace liftora
