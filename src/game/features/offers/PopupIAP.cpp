/*
 * Grants no ads and double income by saving a flag and then bringing the screen into line with it.
 * Each purchase is logged and applied, and also runs the caller's action, which the offer popups
 * use to close themselves.
 */
#include "game/features/offers/PopupIAP.h"

#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/upgrades/UiScrollExercies.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {

void LogExtraTaken(std::string_view label)
{
    GameTracking::LogEventIAPPurchase(label, DataManager::PlayerLevel());
}

void PopupIAP::Start()
{
    imgX2->SetActive(PlayerPrefSave::IsDoubleIncome());
}

void PopupIAP::RemoveBanner()
{
    MaxManager::instance->DestroyBanner();
    *MaxManager::isCallShowBanner = false;
    GameUIManager& gym = *GameUIManager::Instance;
    gym.StartRoutine(gym.ChangeSafeArea(false, nullptr));
}

void PopupIAP::BuyRemoveAds(Action act)
{
    LogExtraTaken("Remove_Ads");
    ActiveRemoveAds(false);
    act();
}

void PopupIAP::ActiveRemoveAds(bool isVipMember)
{
    // Stops a repeat once the extra is owned. A VIP's call saves nothing, so a later purchase
    // still gets past this check and is recorded.
    if (PlayerPrefSave::IsGoldMembership())
        return;
    if (!isVipMember)
        PlayerPrefSave::IsGoldMembership.Set(true);
    RemoveBanner();
    removeAdsBtn->SetActive(false);
}

void PopupIAP::BuyDoubleIncome(Action act)
{
    LogExtraTaken("Double_Income");
    PlayerPrefSave::IsDoubleIncome.Set(true);
    UIMainScreen::Instance->SpawnGirlPt();
    SpecialOfferManager::Instance->PurchasedOffer(SpecialOfferType::SPECIAL_OFFER_X2);

    x2IncomeBtn->SetActive(false);
    imgX2->SetActive(true);
    act();
    // Recomputed after the flag is saved, so that the new total can take it into account, and
    // before the event that announces the income.
    DataManager::CurrentPlayer()->totalIncome = UiScrollExercies::Instance->GetTotalIncome();
    PostEvent(EventID::OnLoadImcome);
}

} // namespace liftora
