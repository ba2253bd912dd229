#pragma once

#include "game/Engine.h"

#include <vector>

namespace liftora {

class UIAnimation;
class UIShopIAP;
struct PackIAPData;

/// One pack of the shop: dollars measured in income ticks, with a bonus the first time that it is taken.
class ItemShopIAP : public Component {
public:
    Ref<UIShopIAP> shopIAP;
    Ref<Label> nameTxt; ///< The amount that is granted.
    Ref<Label> originalDollarTxt; ///< The amount without bonuses.
    Ref<Label> saleBonusTxt;
    Ref<Button> buyBtn;
    bool isFirstPurchase = false;

    void LoadData(const PackIAPData& data);

private:
    void Awake() override { buyBtn->onClick.Add(this, &ItemShopIAP::OnClickBuyBtn); }
    void OnClickBuyBtn();

    int _id = 0;
    float _xIncome = 0;
    double _currentValue = 0; ///< Without the first-time bonus.
    double _finalMoney = 0;
};

/// The shop panel: a few free claims a day, the exchange of gold for dollars, and the packs. It fills itself each time
/// that it is shown. The gym's manager runs the countdown to the next free claim.
class UIShopIAP : public Component {
public:
    static constexpr const char* KEY_SAVE_FIRST_PURCHASE = "KEY_SAVE_FIRST_PURCHASE";
    static constexpr const char* OPEN_SHOP_IAP = "Open_Shop_IAP";

    Ref<UIAnimation> uiAnimation;
    Ref<Button> closeBtn, exchangeDollarBtn, freeDollarBtn;
    Ref<Label> freeDollarTxt, freeDollarInfoTxt, goldTxt, dollarExchangeTxt;
    std::vector<Ref<ItemShopIAP>> itemShopIAP; ///< Row i shows the pack whose id is i + 1.

    static void SaveFirstPurchase(int id);

    void OpenShop();
    /// The gold and what it is worth.
    void InitData();
    /// The packs and the free claim.
    void LoadData();
    /// The line that says when the next free claim is due.
    void ValidateUI();

private:
    void Awake() override;
    void Update() override { ValidateUI(); }
    void OnClickFreeDollarBtn();
    void OnClickExchangeBtn();

    int _lastCountTime = -1; ///< The seconds that the line shows.
    double _dollarExchange = 0;
};

} // namespace liftora
