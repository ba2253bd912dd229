#include "game/gym/upgrades/UiOffline.h"

#include "game/data/save/DataManager.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIDailyLogin.h"
#include "game/features/main/UIButtonClass.h"
#include "game/features/main/UITutorial.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/features/offers/UIVIP.h"
#include "game/features/offers/VipState.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/EffectManager.h"
#include "game/gym/upgrades/RoundBonus.h"
#include "game/gym/upgrades/UpgradeType.h"
#include "game/services/ads/AdsBtn.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

namespace {

constexpr const char* Placement = "PopupOffline";

double LongestPaidAbsence()
{
    constexpr double Hour = 3600;
    if (VipState::IsVipHeld(VipType::VipMonth))
        return 50 * Hour;
    return VipState::IsVipHeld(VipType::VipWeek) ? 48 * Hour : DataManager::GameConfig().maxTimeOffline;
}

void OfferVip()
{
    if (UIButtonClass::IsShowButton(ButtonType::VipBtn2))
        UIVIP::Setup(VipType::VipMonth).Show();
    else if (UIButtonClass::IsShowButton(ButtonType::VipBtn))
        UIVIP::Setup(VipType::VipWeek).Show();
}

} // namespace

double OfflineEarnings(double secondsAway)
{
    const double paidSeconds = std::clamp(secondsAway, 0.0, LongestPaidAbsence());
    const double amount = paidSeconds * DataManager::PlayersAsset().SummedIncome() / FirebaseManager::DeltaOffline();
    return amount + UpgradeLevel(UpgradeType::OfflineRewardBonus) * BonusPerUpgradeLevel * amount;
}

void UiOffline::OnAwake()
{
    closeBtn->onClick.Add(this, &UiOffline::OnClickClose);
    adsBtn->OnClick(this, [this] { adsBtn->Claim(Placement, Bind(&UiOffline::TakeAdReward)); });
}

void UiOffline::OnStart()
{
    CoinManager::PayOnQuit(*this, CoinPosition::Offline, [this] { return roundBonus->coinBase; });
}

void UiOffline::Init()
{
    GameTracking::LogEventAdsRewardOffer(Placement);
    uIAnimation->Show();
    FillData();
}

void UiOffline::FillData()
{
    const double secondsAway = (Clock::Now() - DataManager::UserData()->LastTimeUpdate()).TotalSeconds();
    // A later tip can stay up for days, and must not cost the player what they have earned.
    const bool isPaid = !UITutorial::IsShowOpeningTut();
    const double earnings = isPaid ? OfflineEarnings(secondsAway) : 0;
    txtCoin->SetText(Util::Convert(earnings));
    txtTime->SetText(Util::ConvertTime1(SaturateToInt(secondsAway)));
    if (isPaid)
        roundBonus->Init(earnings);
}

void UiOffline::OnClickClose()
{
    ClaimMoney(roundBonus->coinBase, CoinPosition::Offline);
    DestroyBox();
    if (!DailyLoginManager::IsClaimReward())
        UIDailyLogin::Setup().Show();
    else if (!SpecialOfferManager::IsFreeUser())
        OfferVip();
}

void UiOffline::TakeAdReward()
{
    adsBtn->LogSuccess(Placement);
    roundBonus->StopRotate();
    DestroyBox();
    PostEvent(EventID::OnUpdateQuest, int(QuestAsset::MultiplyOffline));
    ClaimMoney(roundBonus->coinGetAds, CoinPosition::Offline, roundBonus->txtCoinGet->Owner().Position());
    if (!DailyLoginManager::IsClaimReward())
        UIDailyLogin::Setup().Show();
}

} // namespace liftora
