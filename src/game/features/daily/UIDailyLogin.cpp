/*
 * Shows the reward of the current login day and pays it once. On start, the day number picks
 * either dollars or a VIP trial, and the choice is held in the popup's fields until a button, the
 * back key or a finished ad collects it. Dollars are paid out directly, while a trial is handed to
 * the VIP widget, which counts it down.
 */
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

struct LoginDay {
    DailyReward reward;
    const char* trialText = nullptr;
};

/// From day 2 on; the last row holds for every later day.
constexpr std::array<LoginDay, 6> Days{{
    {{600, VipType::VipMonth}, "Have 10 minutes Private Trainer Pack benefit"},
    {{300}},
    {{600, VipType::VipWeek}, "Have 10 minutes VIP Training Pack benefit"},
    {{600}},
    {{900, VipType::VipMonth}, "Have 15 minutes Private Trainer Pack benefit"},
    {{1000}},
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
    // Both lookups below subtract from the day number, so a day of 0 or less would index before
    // the first entry. The popup then keeps its initial offer of 0 dollars.
    if (_currentDay <= 0)
        return;
    todayMarks.at(std::min(_currentDay, int(todayMarks.size())) - 1)->SetActive(true);
    if (_currentDay == 1) {
        OfferDollars(FirstDayDollars, "10000 Dollars");
        return;
    }
    // Day 1 is handled above, so day 2 reads row 0 and day 7 row 5. Day 30 would give 28 and is
    // held at 5.
    const LoginDay& day = Days[std::min(_currentDay - 2, int(Days.size()) - 1)];
    if (day.reward.IsTrial())
        OfferTrial(day.reward.trial, day.reward.seconds, day.trialText);
    else
        OfferDollars(day.reward.Dollars(), Util::Convert(day.reward.Dollars()) + " Dollars");
}

void UIDailyLogin::OfferDollars(double amount, const std::string& text)
{
    _dollarReward = amount;
    dollarImg->SetActive(true);
    descriptionTxt->SetText(text);
}

void UIDailyLogin::OfferTrial(VipType type, int seconds, const char* text)
{
    // Only the two VIP types occur in the table, so whatever is not the month pack is the week
    // pack.
    const bool isMonth = type == VipType::VipMonth;
    _isDollarReward = false;
    trialType = type;
    trialSeconds = seconds;
    Image& picture = isMonth ? *vipMonthImg : *vipWeekImg;
    picture.SetActive(true);
    fakeIcon->SetSprite(picture.GetSprite());
    descriptionTxt->SetText(text);
    // While a trial is running, its stored type and times belong to it, and merely showing an
    // offer must not overwrite them. Collecting replaces them through StartTrial.
    if (!DailyLoginManager::IsTrialVipBenefit())
        DailyLoginManager::PrepareTrial(type, float(seconds));
}

void UIDailyLogin::CollectReward(int bonus)
{
    // Several buttons, the back key and the ad's callback all end here, so the first call sets the
    // flag and later ones pay nothing.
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
    // The bonus lengthens the trial: 600 seconds doubled by an ad become 1200, replacing the
    // length that was prepared when the offer was shown.
    UIVipBenefit::StartTrial(trialType, float(trialSeconds * bonus));
    flight->Fly(fakeIcon->Owner(), GameUIManager::Instance->vipBenefit->Owner());
}

} // namespace liftora
