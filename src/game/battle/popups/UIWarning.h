#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

/// Warns of a fight that comes too early. The player may go ahead, except into the final.
class UIWarning : public Popup<UIWarning, PathPrefabs::UI_WARNING> {
public:
    Ref<Button> closeBtn, noBtn, yesBtn, backBtn;
    Ref<Label> descriptionTxt;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnClickYesBtn();
};

} // namespace liftora
