#pragma once

#include "game/Engine.h"
#include "game/gym/upgrades/UpgradeType.h"

namespace liftora {

class UIUpgrade;

/// One line of the upgrades popup: an upgrade's level and effect, with a price in dollars or an ad for the next level.
class UpgradeItem : public Component {
public:
    UpgradeType upgradeType = UpgradeType::IncomeSpeedBonus;
    Ref<Label> levelTxt, bonusTxt, costTxt;
    Ref<Button> coinUpgradeBtn, adsUpgradeBtn;
    Ref<Object> buttons; ///< Holds both.
    Ref<UIUpgrade> uiUpgrade;
    Ref<Image> coinSignal; ///< Shown while the price is affordable.

    void LoadData(UpgradeType type);
    void ReloadData() { LoadData(upgradeType); }
    void CalculatedCurrentCost(int level);
    void CheckShowButton(int level);
    void CheckAffordable();
    /// Raises the level by one.
    void UpdateData();

private:
    void Awake() override;
    void OnEnable() override;

    void BuyWithDollars();
    void BuyWithAd();
    std::string Placement() const { return fmt::format("PopupUpgrade {}", Name(upgradeType)); }

    double _currentCost = 0;
};

} // namespace liftora
