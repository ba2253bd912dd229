/*
 * Runs one upgrade line, from its stored level to its labels and buttons. Loading reads the level,
 * brings the trainee up to date, works out the price and then decides what can be pressed. Both
 * ways of buying raise the level through UpdateData and then reload the line, but only dollars
 * cost money and move the tutorial on.
 */
#include "game/gym/upgrades/UpgradeItem.h"

#include "game/framework/util/Util.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/EffectManager.h"
#include "game/gym/upgrades/UIUpgrade.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {

namespace {

/// Brings the trainee's copy of an upgrade up to date, and gives its effect as a percentage.
std::string ApplyUpgrade(CharacterIdle& trainee, UpgradeType type, int level)
{
    switch (type) {
    case UpgradeType::IncomeSpeedBonus:
        trainee.incomeSpeedLv = level;
        trainee.ValidateIncomeSpeed();
        // Read after the trainee has recalculated it. The bonus works as a divisor, so 0.8 is
        // shown as 125.
        return Util::Convert(100 / trainee.incomeSpeedBonus);
    case UpgradeType::DollarIncomeBonus:
        trainee.dollarIncomeLv = level;
        trainee.ValidateDollarIncomeBonus();
        // Level 10 gives (10 * 0.02 + 1) * 100, which is 120.
        return Util::Convert((float(level) * float(BonusPerUpgradeLevel) + 1) * 100, 0);
    case UpgradeType::OfflineRewardBonus:
        // The trainee keeps no copy of this one; OfflineEarnings reads the stored level when it
        // works out an absence.
        break;
    }
    // Fifteen significant digits drop the binary rounding tail, so level 7 reads as 114.
    return fmt::format("{:.15g}", (level * BonusPerUpgradeLevel + 1) * 100);
}

} // namespace

void UpgradeItem::Awake()
{
    coinUpgradeBtn->onClick.Add(this, &UpgradeItem::BuyWithDollars);
    adsUpgradeBtn->onClick.Add(this, &UpgradeItem::BuyWithAd);
}

void UpgradeItem::OnEnable()
{
    GameTracking::LogEventAdsRewardOffer(Placement());
    ReloadData();
}

void UpgradeItem::LoadData(UpgradeType type)
{
    if (!CharacterIdle::Instance)
        return;
    const int level = UpgradeLevel(type);
    bonusTxt->SetText(ApplyUpgrade(*CharacterIdle::Instance, type, level) + "%");
    levelTxt->SetText(fmt::format("Lv.{}", level));
    // The price has to be set before CheckShowButton, which compares the balance with it.
    CalculatedCurrentCost(level);
    CheckShowButton(level);
}

void UpgradeItem::CalculatedCurrentCost(int level)
{
    _currentCost = CurrentUpgradeCost(level);
    costTxt->SetText(Util::Convert(_currentCost));
}

void UpgradeItem::CheckShowButton(int level)
{
    if (level < TopUpgradeLevel) {
        CheckAffordable();
        return;
    }
    // Takes away the dollar and the ad button together, so nothing can be bought past the top
    // level.
    buttons->SetActive(false);
    levelTxt->SetText("Lv.MAX");
}

void UpgradeItem::CheckAffordable()
{
    coinUpgradeBtn->interactable = CoinManager::totalCoin() >= _currentCost;
    coinSignal->SetActive(coinUpgradeBtn->interactable);
}

void UpgradeItem::UpdateData()
{
    if (!CharacterIdle::Instance)
        return;
    const int level = UpgradeLevel(upgradeType) + 1;
    SetUpgradeLevel(upgradeType, level);
    ApplyUpgrade(*CharacterIdle::Instance, upgradeType, level);
    GameTracking::LogEventUpgradeTypeLevel(fmt::format("{}_{}", Name(upgradeType), level));
}

void UpgradeItem::BuyWithDollars()
{
    // Charged before the reload, which replaces the price with that of the next level.
    CoinManager::Add(-_currentCost, CoinPosition::PopupUpgrade);
    EffectManager::Instance->ShowUpgrateSpeedIncomeEff(coinUpgradeBtn->Owner());
    UpdateData();
    ReloadData();
    uiUpgrade->OnBoughtWithDollars();
}

void UpgradeItem::BuyWithAd()
{
    GameTracking::LogEventAdsRewardClick(Placement());
    MaxManager::instance->ShowRewardAds(Placement(), Bind([this] {
        GameTracking::LogEventAdsRewardSuccess(Placement());
        UpdateData();
        ReloadData();
    }));
}

} // namespace liftora
