/*
 * Fills the one shared box anew for each message and holds the pressed button's action until the
 * box has hidden. Show binds both buttons through Offer, a press stores its action and calls Hide,
 * and Hide runs what was stored. The back button calls Hide with nothing stored, so neither answer
 * runs.
 */
#include "game/framework/ui/PopupMes.h"

#include "engine/device/Device.h"
#include "engine/ui/Input.h"
#include "game/framework/events/EventDispatcher.h"

namespace liftora {

void PopupMes::Show(std::string_view title, std::string_view message, std::string_view confirm, Action onConfirm,
    std::string_view cancel, Action onCancel, bool canHideOnHardwareButton)
{
    if (!instance) {
        Log::Error("PopupMes NULL");
        return;
    }
    if (IsAnimation())
        return;
    PopupMes& box = *instance;
    box.CanHideOnHardwareButtonClick = canHideOnHardwareButton;
    box.title->SetText(title);
    box.message->SetText(message);
    box.confirmButtonContent->SetText(confirm);
    box.Offer(*box.confirmButton, std::move(onConfirm));
    box.cancelButton->SetActive(!cancel.empty());
    box.cancelButtonContent->SetText(cancel);
    box.Offer(*box.cancelButton, std::move(onCancel));
    // A box that is already shown only has its texts and actions replaced, since UIAnimation drops
    // a show in that state.
    box.anim->Show();
}

void PopupMes::Offer(Button& button, Action action)
{
    // The box is reused, so without this the handlers of the previous message would run too.
    button.onClick.Clear();
    button.onClick.Add(this, [this, action] {
        actionOnHide = action;
        Hide();
    });
}

void PopupMes::Hide()
{
    // The stored action is emptied before it runs, so a later hide by the back button cannot
    // repeat it.
    if (instance)
        instance->anim->Hide({instance.Get(), [] { std::exchange(instance->actionOnHide, nullptr)(); }});
}

void PopupMes::LateUpdate()
{
    if (Input::BackReleased() && Status() == UIAnimStatus::IsShow && CanHideOnHardwareButtonClick)
        Hide();
}

void UiPopup::Btn_Yes_Exit_Click()
{
    ThisDevice().wantsQuit = true;
}

void UiPopup::Btn_Yes_Fight_Click()
{
    PostEvent(EventID::OnShowWarning, false);
}

} // namespace liftora
