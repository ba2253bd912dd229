/*
 * Wires the purchase and close buttons of three offer popups. The no-ads and double-income popups
 * leave the grant to PopupIAP and pass their own DestroyBox as the action to run after it, while
 * the Noel popup applies its theme itself.
 */
#include "game/features/offers/ExtraPopups.h"

#include "game/data/save/DataManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/PopupIAP.h"
#include "game/features/offers/ThemeManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {

void UIRemoveAds::OnAwake()
{
    // Connects the close button, which this override would otherwise leave without a handler.
    ExtraPopup::OnAwake();
    buyBtn->onClick.Add(this, [this] { PopupIAP::Instance->BuyRemoveAds({this, &UIRemoveAds::DestroyBox}); });
}

void UIRemoveAds::OnStart()
{
    GameTracking::LogEvent("Open_UI_RemoveAds");
}

Object& UIRemoveAds::HomeButton() const
{
    // The icon flies to this button when a popup that a level-up opened is closed.
    return UIMainScreen::Instance->removeAdsBtn->Owner();
}

void UIX2Income::OnAwake()
{
    ExtraPopup::OnAwake();
    buyBtn->onClick.Add(this, [this] { PopupIAP::Instance->BuyDoubleIncome({this, &UIX2Income::DestroyBox}); });
}

void UIX2Income::OnStart()
{
    GameTracking::LogEvent("Open_UI_X2Income");
}

Object& UIX2Income::HomeButton() const
{
    return UIMainScreen::Instance->x2IncomeBtn->Owner();
}

void UINoel::OnAwake()
{
    buyBtn->onClick.Add(this, &UINoel::OnClickBuyBtn);
    closeBtn->onClick.Add(this, &UINoel::DestroyBox);
}

void UINoel::OnStart()
{
    GameTracking::LogEvent("Open_UI_Noel");
}

void UINoel::OnClickBuyBtn()
{
    LogExtraTaken("Pack_Noel");
    ThemeManager::PurchaseTheme(SpecialThemeType::Theme_Noel);
    ThemeManager::Instance->ChangeTheme(SpecialThemeType::Theme_Noel);
    // The list is indexed by customer, and the event is posted only if the current customer's
    // entry is not already 1.
    const std::vector<int>& wornHats = *EquipmentManager::Instance->GetCurrentWearDataByType(EquipmentType::Hat);
    if (wornHats.at(DataManager::CurrentPlayer()->index) != 1)
        PostEvent(EventID::OnUseSkin, EquipmentType::Hat);
    DestroyBox();
    UIMainScreen::Instance->ValidateSpecialSlot();
}

} // namespace liftora
