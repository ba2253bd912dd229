/*
 * Rotates special offers and holds money that is still owed to the player. ShowSpecialOffer()
 * checks whether an offer is due, draws one from listOfferAvailable and opens the matching popup,
 * or the shop when there is none to draw. Taken packs are remembered under saved keys, which the
 * refill of the list reads. Owed money is paid by a short timer, or earlier if the game is saved
 * or the component is disabled.
 */
#include "game/features/offers/SpecialOfferManager.h"

#include "game/data/save/DataManager.h"
#include "game/features/main/UIButtonClass.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/main/UiLevelUp.h"
#include "game/features/offers/SpecialOfferPopUp.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/EffectManager.h"
#include "game/gym/upgrades/UiNewExercise.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

using enum SpecialOfferType;

constexpr Stored<int> OffersPassed{"DASKO_COUNT_SHOWOFFFER"};
constexpr int MostOffersPassed = 4;
constexpr int FreeUserInterval = 1800; ///< Seconds.
constexpr double RichInTicks = 1000; ///< A balance above this many income ticks needs no offer.

// The enum's number is part of the saved key, so renumbering the packs would mix up which ones a
// player has taken.
std::string TakenKey(SpecialOfferType type)
{
    return fmt::format("{}{}", SpecialOfferManager::KEY_SAVE_SPECIAL_OFFER_TRIGGERED, int(type));
}

} // namespace

void SpecialOfferManager::OnEnable()
{
    Subscribe(DataManager::OnSaving(), &SpecialOfferManager::PayNow);
    Subscribe(DataManager::OnTallyingOwed(), [this](double& owed) { owed += owedMoney; });
}

int SpecialOfferManager::CountShowOfferWithOutPurchase()
{
    return OffersPassed();
}

void SpecialOfferManager::SetCountShowOfferWithOutPurchase(int count)
{
    OffersPassed.Set(count);
    // The fifth offer passed sets the flag, and setting a lower count later does not clear it.
    if (count > MostOffersPassed)
        IsFreeUser.Set(true);
}

void SpecialOfferManager::ValidateListSpecialType()
{
    listOfferAvailable.clear();
    for (int pack = 0; pack <= int(SPECIAL_OFFER_PACK6); ++pack) {
        if (Prefs().GetInt(TakenKey(SpecialOfferType(pack))) == 0)
            listOfferAvailable.push_back(SpecialOfferType(pack));
    }
    if (listOfferAvailable.empty() && SpecialOfferPopUp::instance)
        SpecialOfferPopUp::instance->Owner().Destroy();
    if (UIButtonClass::IsShowButton(ButtonType::X2IncomeBtn))
        listOfferAvailable.push_back(SPECIAL_OFFER_X2);
}

SpecialOfferType SpecialOfferManager::GetAvailableSpecialOffer()
{
    if (listOfferAvailable.empty())
        return SPECIAL_OFFER_NONE;
    const SpecialOfferType type = Random::Pick(listOfferAvailable);
    // A drawn offer leaves the list, so it does not repeat until the others have had their turn
    // and the list is refilled.
    std::erase(listOfferAvailable, type);
    if (listOfferAvailable.empty())
        ValidateListSpecialType();
    return type;
}

void SpecialOfferManager::PurchasedOffer(SpecialOfferType type)
{
    std::erase(listOfferAvailable, type);
    // Saved before the refill, which reads this key and would otherwise put the pack back.
    Stored<bool>(TakenKey(type)).Set(true);
    if (listOfferAvailable.empty())
        ValidateListSpecialType();
}

bool SpecialOfferManager::IsOfferDue() const
{
    if (!DataManager::CurrentPlayer() || !UIButtonClass::HasReached(FirebaseManager::live->levelUnlockOffer))
        return false;
    // With an income of 50, a balance above 50,000 rules out an offer.
    const bool isRich = CoinManager::totalCoin() > RichInTicks * CharacterIdle::Instance->finalIncome;
    if (isRich || *UiLevelUp::isShow || *UiNewExercise::isShow)
        return false;
    const int interval = IsFreeUser() ? FreeUserInterval : FirebaseManager::live->intervalOffer.load();
    // Until a first offer has been shown, lastTimeShow is negative and there is no interval to
    // wait for.
    return lastTimeShow <= 0 || Time::Elapsed(TimeBase::Real) - lastTimeShow >= interval;
}

void SpecialOfferManager::ShowSpecialOffer()
{
    if (!IsOfferDue())
        return;
    const SpecialOfferType type = GetAvailableSpecialOffer();
    if (type == SPECIAL_OFFER_NONE) {
        shopIAP->Show();
    } else if (type != SPECIAL_OFFER_X2) {
        ShowPack(type);
    } else if (UIButtonClass::IsShowButton(ButtonType::X2IncomeBtn)) {
        UIMainScreen::Instance->OnClickX2IncomeBtn();
    } else {
        // Nothing was shown, so the time is not stamped and the next call may try again at once.
        return;
    }
    lastTimeShow = Time::Elapsed(TimeBase::Real);
}

void SpecialOfferManager::ShowPack(SpecialOfferType type)
{
    SpecialOfferPopUp& offerPopup = SpecialOfferPopUp::Setup();
    offerPopup.currentOfferType = type;
    offerPopup.Show();
    offerPopup.ValidateUI();
    SetCountShowOfferWithOutPurchase(SaturateToInt(OffersPassed() + 1.0));
    GameTracking::LogEvent(fmt::format("{}_{}", LOG_EVENT_SPECIAL_OFFER, int(type)));
}

void SpecialOfferManager::PaySoon(double money)
{
    // Sums add up: 300 and then 200 within half a second are paid as 500 by the first timer, and
    // the second finds 0.
    owedMoney += money;
    AfterReal(0.5f, [this] {
        if (owedMoney > 0)
            ClaimMoney(std::exchange(owedMoney, 0), CoinPosition::SpecialOfferIAP);
    });
}

void SpecialOfferManager::PayNow()
{
    if (owedMoney <= 0)
        return;
    // Cleared before paying, so neither the pending timer nor a nested call can pay it again.
    const double money = std::exchange(owedMoney, 0);
    if (CoinManager::Instance && CoinManager::Instance->IsRunning())
        CoinManager::Add(money, CoinPosition::SpecialOfferIAP);
    else
        CoinManager::AddCoinOtherScene(money, CoinPosition::SpecialOfferIAP);
}

} // namespace liftora
