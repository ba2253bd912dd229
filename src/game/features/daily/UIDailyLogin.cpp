#include "game/features/daily/UIDailyLogin.h"

#include "game/data/save/DataManager.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIVipBenefit.h"
#include "game/features/main/GameUIManager.h"
#include "game/framework/events/Messages.h"
#include "game/framework/ui/PopupFlight.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/EffectManager.h"
#include "game/services/ads/AdsBtn.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {
namespace {

constexpr const char* AdPosition = "DailyLogin";
constexpr int FirstDayDollars = 10000;

/// From day 2 on; the last row holds for every later day.
constexpr std::array<DailyReward, 6> Rewards{{
    {600, VipType::VipMonth},
    {300},
    {600, VipType::VipWeek},
    {600},
    {900, VipType::VipMonth},
    {1000},
}};

} // namespace

void UIDailyLogin::OnAwake()
{
    claimBtn->onClick.Add(this, [this] { CollectReward(1); });
    closeBtn->onClick.Add(this, [this] { CollectReward(1); });
    adsBtn->onClick.Add(this, [this] {
        adsBtn->Owner().Require<AdsBtn>().Claim(AdPosition, {this, [this] { CollectReward(2); }});
    });
}

void UIDailyLogin::InitData()
{
    GameTracking::LogEventAdsRewardOffer(AdPosition);
    _currentDay = DailyLoginManager::DailyLogin();
    dayTxt->SetText(fmt::format("DAY {}", _currentDay));
    if (_currentDay <= 0)
        return;
    todayMarks.at(std::min(_currentDay, int(todayMarks.size())) - 1)->SetActive(true);
    if (_currentDay == 1) {
        OfferDollars(FirstDayDollars, std::to_string(FirstDayDollars));
        return;
    }
    const DailyReward& reward = Rewards[std::min(_currentDay - 2, int(Rewards.size()) - 1)];
    if (reward.IsTrial())
        OfferTrial(reward.trial, reward.seconds);
    else
        OfferDollars(reward.Dollars(), Util::Convert(reward.Dollars()));
}

void UIDailyLogin::OfferDollars(double amount, const std::string& text)
{
    _dollarReward = amount;
    dollarImg->SetActive(true);
    descriptionTxt->SetText(text + " Dollars");
}

void UIDailyLogin::OfferTrial(VipType type, int seconds)
{
    const bool isMonth = type == VipType::VipMonth;
    _isDollarReward = false;
    trialType = type;
    trialSeconds = seconds;
    Image& picture = isMonth ? *vipMonthImg : *vipWeekImg;
    picture.SetActive(true);
    fakeIcon->SetSprite(picture.GetSprite());
    descriptionTxt->SetText(
        fmt::format("Have {} minutes {} Pack benefit", seconds / 60, isMonth ? "Private Trainer" : "VIP Training"));
    if (!DailyLoginManager::IsTrialVipBenefit())
        DailyLoginManager::PrepareTrial(type, float(seconds));
}

void UIDailyLogin::CollectReward(int bonus)
{
    if (std::exchange(isCollected, true))
        return;
    if (_isDollarReward) {
        ClaimMoney(_dollarReward * bonus, CoinPosition::DailyLogin, Owner().Position());
        DestroyBox();
    } else if (DailyLoginManager::IsTrialBlocked(trialType)) {
        // A VIP was taken over this popup. Left unclaimed, the day is offered again as dollars.
        DestroyBox();
        return;
    } else {
        ZoomInPopup(bonus);
    }
    DailyLoginManager::IsClaimReward.Set(true);
}

void UIDailyLogin::ZoomInPopup(int bonus)
{
    UIVipBenefit::StartTrial(trialType, float(trialSeconds * bonus));
    flight->Fly(fakeIcon->Owner(), GameUIManager::Instance->vipBenefit->Owner());
}

} // namespace liftora
