/*
 * Fills the shop panel and pays out dollars for packs, free claims and exchanged gold, all through
 * `ClaimMoney`. Showing the panel runs `InitData` for the gold and `LoadData` for the packs and
 * the free claim; after that, `Update` keeps the countdown line current through `ValidateUI`. The
 * number of claims comes from `PlayerPrefSave` and the countdown from `GameUIManager`, so the
 * panel reads both afresh instead of keeping its own.
 */
#include "game/features/offers/UIShopIAP.h"

#include "game/data/assets/Catalogs.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/PopupIAP.h"
#include "game/framework/events/Messages.h"
#include "game/framework/ui/ToastManager.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/EffectManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {
namespace {

const ShopIAPData& shopIAPData()
{
    return Catalogs::Get().shop;
}

std::string FirstPurchaseKey(int id)
{
    return fmt::format("{}{}", UIShopIAP::KEY_SAVE_FIRST_PURCHASE, id);
}

bool HasFreeClaimsLeft()
{
    return PlayerPrefSave::CurrentCountFreeDollar() < shopIAPData().maxCountFreeDollar;
}

int SecondsToFreeClaim()
{
    return SaturateToInt(GameUIManager::Instance->countTimeFreeDollar);
}

double FreeDollars()
{
    return CharacterIdle::Instance->finalIncome * shopIAPData().deltaFreeDollar;
}

std::string ClaimLine()
{
    return fmt::format(
        "CLAIM REWARD ({}/{})", PlayerPrefSave::CurrentCountFreeDollar(), shopIAPData().maxCountFreeDollar);
}

} // namespace

// Expects `isFirstPurchase` to be set already. The catalog's multiple includes the bonus, so the
// plain amount is divided back out: an income of 100, a multiple of 60 and a bonus of 50 percent
// give 6000, of which 4000 is plain. A first purchase adds the plain amount once more, for 10000
// and a label of 150%.
void ItemShopIAP::LoadData(const PackIAPData& data)
{
    _id = data.id;
    _xIncome = data.xIncome;
    const double value = CharacterIdle::Instance->finalIncome * _xIncome;
    const double plain = value * 100 / (data.percentBonus + 100);
    // Without income the pack still pays twice its multiple, so 60 gives 120. The plain amount is
    // then 0, and a first purchase adds nothing.
    _currentValue = value > 0 ? value : _xIncome * 2.0;
    _finalMoney = _currentValue + (isFirstPurchase ? plain : 0);
    nameTxt->SetText(Util::Convert(_finalMoney, 2));
    originalDollarTxt->SetText(Util::Convert(plain, 2));
    saleBonusTxt->SetText(fmt::format("{}%", isFirstPurchase ? data.percentBonus + 100 : data.percentBonus));
}

void ItemShopIAP::OnClickBuyBtn()
{
    LogExtraTaken(fmt::format("Shop Pack {}", _id));
    UIShopIAP::SaveFirstPurchase(_id);
    ClaimMoney(_finalMoney, CoinPosition::ShopPackIAP, buyBtn->Owner().Position(), shopIAP->Owner());
    // Refilling the rows comes last: it reads the mark saved above and overwrites `_finalMoney`,
    // which the payment still needed.
    shopIAP->LoadData();
}

void UIShopIAP::Awake()
{
    freeDollarBtn->onClick.Add(this, &UIShopIAP::OnClickFreeDollarBtn);
    exchangeDollarBtn->onClick.Add(this, &UIShopIAP::OnClickExchangeBtn);
    closeBtn->onClick.Add(this, [this] { uiAnimation->Hide(); });
    // A special offer shows the panel without `OpenShop`.
    uiAnimation->OnStatusChanged.Add(this, [this](UIAnimStatus status) {
        // Other changes of status, such as hiding, need no refill.
        if (status != UIAnimStatus::IsAnimationShow)
            return;
        InitData();
        LoadData();
    });
}

void UIShopIAP::SaveFirstPurchase(int id)
{
    Stored<bool>(FirstPurchaseKey(id)).Set(true);
}

void UIShopIAP::OpenShop()
{
    uiAnimation->Show();
    GameTracking::LogEvent(OPEN_SHOP_IAP);
}

void UIShopIAP::InitData()
{
    const auto gold = LeaderBoardManager::TotalGold();
    // Each gold is worth one tick of the summed income: 12 gold at an income of 500 give 6000.
    _dollarExchange = DataManager::PlayersAsset().SummedIncome() * gold;
    goldTxt->SetText(fmt::format("{}", gold));
    dollarExchangeTxt->SetText(Util::Convert(_dollarExchange));
}

void UIShopIAP::LoadData()
{
    int id = 0;
    for (const Ref<ItemShopIAP>& row : itemShopIAP) {
        // The id goes up before it is used, so the first row looks up pack 1. The flag has to be
        // set before the row loads, since its amounts depend on it.
        row->isFirstPurchase = Prefs().GetInt(FirstPurchaseKey(++id)) == 0;
        if (const PackIAPData* pack = shopIAPData().GetPackIAPDataById(id))
            row->LoadData(*pack);
    }
    freeDollarTxt->SetText(Util::Convert(FreeDollars()));
    // Forgets the second that was last drawn, so that `ValidateUI` below writes a running
    // countdown again even if it has not moved on.
    _lastCountTime = -1;
    freeDollarInfoTxt->SetText(HasFreeClaimsLeft() ? ClaimLine() : "CLAIM MAX (3/3)");
    ValidateUI();
}

void UIShopIAP::ValidateUI()
{
    const int seconds = SecondsToFreeClaim();
    // The exchange stores the new second while comparing it with the old, so a call in each frame
    // rewrites the label only when the second changes. With no claims left, the text from
    // `LoadData` stays.
    if (!HasFreeClaimsLeft() || std::exchange(_lastCountTime, seconds) == seconds)
        return;
    freeDollarInfoTxt->SetText(seconds <= 0 ? ClaimLine() : "AVAILABLE IN " + Util::ConvertTime(seconds));
}

void UIShopIAP::OnClickFreeDollarBtn()
{
    if (!HasFreeClaimsLeft() || SecondsToFreeClaim() > 0) {
        ToastManager::Show("Comeback Later");
        return;
    }
    // One text serves both the saved time and the manager's copy, so the two cannot come from
    // different readings of the clock.
    const std::string now = Clock::Now().ToString();
    PlayerPrefSave::LastTimeFreeDollar.Set(now);
    PlayerPrefSave::SetCurrentCountFreeDollar(PlayerPrefSave::CurrentCountFreeDollar() + 1);
    // Restarts the wait, so a further tap meets the check above and gets the toast until the time
    // has run down.
    GameUIManager::Instance->countTimeFreeDollar = float(shopIAPData().totalTime);
    GameUIManager::Instance->lastTimeClaim = DateTimeConverter::ToDateTime(now);
    freeDollarInfoTxt->SetText(ClaimLine());
    ClaimMoney(FreeDollars(), CoinPosition::ShopFree, freeDollarBtn->Owner().Position(), Owner());
    UIMainScreen::Instance->SetActiveNotiClaimIap(false);
}

void UIShopIAP::OnClickExchangeBtn()
{
    if (_dollarExchange <= 0) {
        ToastManager::Show("Not enough gold to exchange");
        return;
    }
    // Gold may have been won since the panel opened.
    InitData();
    ClaimMoney(_dollarExchange, CoinPosition::ExchangeGold, exchangeDollarBtn->Owner().Position(), Owner());
    LeaderBoardManager::TotalGold.Set(0);
    // Run again after the gold is cleared, this brings the labels and `_dollarExchange` to 0, and
    // another tap ends at the toast.
    InitData();
    UIMainScreen::Instance->SetActiveNotiExchangeGold(false);
}

} // namespace liftora
