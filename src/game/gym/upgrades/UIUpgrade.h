#pragma once

#include "game/framework/ui/BaseBox.h"
#include "game/gym/upgrades/UpgradeType.h"

namespace liftora {

class UpgradeItem;

/// The popup of the three permanent upgrades, with a tutorial that walks through the first three purchases.
class UIUpgrade : public Popup<UIUpgrade, PathPrefabs::UI_UPGRADE> {
public:
    std::vector<Ref<Object>> listTut; ///< The tutorial's steps.
    Ref<Button> closeBtn;
    std::vector<Ref<UpgradeItem>> listItem;

    void ShowWithTut();
    /// Checks each line's price against the balance.
    void ValidateUI();
    /// Moves the tutorial on, if it runs.
    void OnBoughtWithDollars();

private:
    void OnAwake() override { closeBtn->onClick.Add(this, &UIUpgrade::DestroyBox); }
    void OnEnable() override;

    bool isHaveTut = false;
};

} // namespace liftora
