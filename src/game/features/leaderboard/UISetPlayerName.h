#pragma once

#include "engine/ui/TextInput.h"
#include "game/framework/ui/BaseBox.h"

namespace liftora {

/// Asks for the name to show on the leaderboard, and leads on to it. Its close button accepts, just as OK does.
class UISetPlayerName : public Popup<UISetPlayerName, PathPrefabs::UI_SET_PLAYER_NAME> {
public:
    Ref<TextInput> inputName;
    Ref<Button> okBtn, closeBtn;

    void OnClickOkBtn();

private:
    void OnAwake() override;
    void Start() override;
    void OnKeyboardDone(const std::string& text);
};

} // namespace liftora
