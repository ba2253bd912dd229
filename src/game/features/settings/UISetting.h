#pragma once

#include "game/framework/ui/BaseBox.h"

namespace liftora {

/// The settings popup, from which the opening comic can be read again.
class UISetting : public Popup<UISetting, PathPrefabs::UI_SETTING> {
public:
    Ref<Button> storyBtn, closeBtn;

private:
    void OnAwake() override;
    void ReplayStory();
};

/// A row that advertises another game.
class ItemMoreGame : public Component {
public:
    std::string nameGame;
    std::string linkStoreAndroid;
    std::string linkStoreIOS;

    void Btn_Install_Click();
};

} // namespace liftora
