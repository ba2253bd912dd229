/*
 * Shows the two VIP pages and grants a pack, with its dollars, when that page's buy button is
 * tapped. `UIVIP` follows the scroll view in `ValidateTabs`, and the page number kept there also
 * decides which icon `FlyingIcon` returns. Each `VIPItem` takes its income figure when it is
 * enabled and sends its arrow's taps back to `UIVIP::GoToPage`.
 */
#include "game/features/offers/UIVIP.h"

#include "engine/device/Device.h"
#include "engine/storage/Assets.h"
#include "engine/ui/PageView.h"
#include "game/data/save/DataManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/PopupIAP.h"
#include "game/framework/events/Messages.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/util/Util.h"
#include "game/gym/boosters/UiRewardAdsMoney_v2.h"
#include "game/gym/income/EffectManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {
namespace {

// These numbers index both the pages of `scrollSnap` and the entries of `listTabOff`, so all three
// must keep the same order.
constexpr int MonthPage = 0;
constexpr int WeekPage = 1;

// Times the customers' summed income.
constexpr int WeekBonus = 3600;
constexpr int MonthBonus = 15000;

} // namespace

UIVIP& UIVIP::Setup(VipType type)
{
    UIVIP& popup = Popup::Setup();
    // Stored first, because `ChangePage` reads it to pick the page.
    popup._vipType = type;
    popup.ChangePage();
    return popup;
}

void UIVIP::OnAwake()
{
    ExtraPopup::OnAwake();
    privacyPolicyBtn->onClick.Add(this, [] { UIManager::OpenUrl(Setting("privacyPolicyUrl")); });
    termsOfUseBtn->onClick.Add(this, [] { UIManager::OpenUrl(Setting("termsOfUseUrl")); });
    scrollSnap->pageChanged.Add(this, [this](int) { ValidateTabs(); });
}

void UIVIP::OnStart()
{
    constexpr float TabletAspect = 0.65f;
    // An aspect of 0.75 gets the wider spacing of 0.4, one of 0.56 gets 0.225.
    scrollSnap->spacing = ThisDevice().Aspect() >= TabletAspect ? 0.4f : 0.225f;
    // A pack on trial counts as held too, so it also stops the swiping and hides the tab info.
    scrollSnap->draggable = !VipState::IsAnyVipHeld();
    tabInfo->SetActive(scrollSnap->draggable);
    ValidateTabs();
}

void UIVIP::GoToPage(VipType type, bool atOnce)
{
    scrollSnap->GoTo(type == VipType::VipMonth ? MonthPage : WeekPage, atOnce);
    ValidateTabs();
}

void UIVIP::ValidateTabs()
{
    _currentPopup = scrollSnap->Page();
    for (const int page : {MonthPage, WeekPage})
        listTabOff[page]->SetActive(page != _currentPopup);
}

Object& UIVIP::FlyingIcon() const
{
    return _currentPopup == WeekPage ? *fakeIcon2 : *fakeIcon;
}

Object& UIVIP::HomeButton() const
{
    return *UIMainScreen::Instance->specialSlot;
}

void VIPItem::Awake()
{
    buyBtn->onClick.Add(this, &VIPItem::OnClickBuyBtn);
    arrowBtn->onClick.Add(this, [this] { uiVip->GoToPage(OtherType()); });
}

void VIPItem::OnEnable()
{
    GameTracking::LogEvent(fmt::format("Open_UI_VIP {}", Name(vipType)));
    // Taken once per showing, so the tap pays what the label says. An income of 200 gives 720000
    // dollars for the week and 3000000 for the month.
    _totalIncome = DataManager::PlayersAsset().SummedIncome();
    _vipBonus = vipType == VipType::VipWeek ? WeekBonus : MonthBonus;
    dollarRewardTxt->SetText(Util::Convert(DollarReward()) + " BECOME RICH!");
    arrowBtn->SetActive(!VipState::IsVipHeld(OtherType()));
}

void VIPItem::OnClickBuyBtn()
{
    // The pack is recorded before the payout and the refreshes of the main screen, so they already
    // run with it held.
    VipState::GrantVip(vipType);
    PopupIAP::Instance->ActiveRemoveAds(true);
    LogExtraTaken(fmt::format("VIP Pack {}", Name(vipType)));
    uiVip->OnClickCloseBtn();
    ClaimMoney(DollarReward(), CoinPosition::VipTraining);
    UIMainScreen::Instance->ValidateSpecialSlot();
    UiRewardAdsMoney_v2::Instance->UpdateVipEff(false);
}

} // namespace liftora
