/*
 * Turns time away into a stored debt of coins, and pays that debt through a popup. OweTimeAway
 * measures the gap since the last save and adds its worth to what is already stored. The popup
 * reads the debt back, pays it plain on closing or multiplied after an ad, and then clears it.
 * Both ways out claim first and settle afterwards, and neither clears a debt that the popup was
 * not allowed to pay.
 */
#include "game/gym/upgrades/UiOffline.h"

#include "engine/storage/Json.h"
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
constexpr Stored<std::string> StoredOwed{UiOffline::KEY_OFFLINE_OWED};

// The month is tested first, so a player who holds both VIP types gets 50 hours and not 48.
// Without either, the configured limit applies.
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
    // A clock that was set back gives a negative absence, which is paid as zero.
    const double paidSeconds = std::clamp(secondsAway, 0.0, LongestPaidAbsence());
    // With 3600 paid seconds, a summed income of 10 and a divisor of 4, the amount is 9000.
    // Upgrade level 5 then adds 5 * 0.02 of it, which makes 9900.
    const double amount = paidSeconds * DataManager::PlayersAsset().SummedIncome() / FirebaseManager::DeltaOffline();
    return amount + UpgradeLevel(UpgradeType::OfflineRewardBonus) * BonusPerUpgradeLevel * amount;
}

void OweTimeAway()
{
    const GameConfig& config = DataManager::GameConfig();
    const double secondsAway = (Clock::Now() - DataManager::UserData()->LastTimeUpdate()).TotalSeconds();
    // Leaving here keeps any earlier debt as it was. The level that counts is the first
    // customer's, whoever is current.
    if (secondsAway < config.minTimeOffline || DataManager::PlayersAsset().At(0).level < config.levelUnlockOffline)
        return;
    // An earlier absence that was never paid is still owed, with what it was worth then.
    OwedOffline owed = OwedOfflineEarnings().value_or(OwedOffline());
    owed.coin += OfflineEarnings(secondsAway);
    // The whole absence is added, while the coins above cover only its capped part, so the time
    // shown can be longer than the time paid.
    owed.secondsAway += secondsAway;
    // The order, coins and then seconds, is the one that OwedOfflineEarnings reads back.
    StoredOwed.Set(WriteNumberList(std::vector{owed.coin, owed.secondsAway}));
}

std::optional<OwedOffline> OwedOfflineEarnings()
{
    const auto values = ParseNumberList(StoredOwed());
    // Written as a negated comparison so that NaN is refused along with negative numbers.
    if (!values || values->size() != 2 || !((*values)[0] >= 0) || !((*values)[1] >= 0))
        return std::nullopt;
    return OwedOffline{(*values)[0], (*values)[1]};
}

void UiOffline::OnAwake()
{
    closeBtn->onClick.Add(this, &UiOffline::OnClickClose);
    adsBtn->OnClick(this, [this] { adsBtn->Claim(Placement, Bind(&UiOffline::TakeAdReward)); });
}

void UiOffline::Init()
{
    GameTracking::LogEventAdsRewardOffer(Placement);
    uIAnimation->Show();
    FillData();
}

void UiOffline::FillData()
{
    const OwedOffline owed = OwedOfflineEarnings().value_or(OwedOffline());
    // A later tip can stay up for days, and must not cost the player what they have earned. Under the opening one the
    // popup pays nothing, and what is owed waits for the next time that the gym opens.
    isPaid = !UITutorial::IsShowOpeningTut();
    const double earnings = isPaid ? owed.coin : 0;
    txtCoin->SetText(Util::Convert(earnings));
    // Absences add up without a limit, so the sum is held to what an int can carry.
    txtTime->SetText(Util::ConvertTime1(SaturateToInt(owed.secondsAway)));
    if (isPaid)
        roundBonus->Init(earnings);
}

void UiOffline::OnClickClose()
{
    ClaimMoney(roundBonus->coinBase, CoinPosition::Offline);
    SettleOwed();
    DestroyBox();
    // At most one popup follows: the daily login goes first, and a VIP offer is considered only
    // when the login is not shown.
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
    SettleOwed();
    if (!DailyLoginManager::IsClaimReward())
        UIDailyLogin::Setup().Show();
}

void UiOffline::SettleOwed() const
{
    // The claim is on its way to the wallet, and is stored with this in one commit.
    if (isPaid)
        StoredOwed.Set({});
}

} // namespace liftora
