/*
 * Slides a reward button in and out, and pays the amount on its label. `ShowAdsMoney` brings it
 * in, a claim goes through `AdsBtn` to `Pay`, and `Pay` sends it away and sets the timer that
 * calls `ShowAdsMoney` again. The amount follows the current player's income through two events.
 */
#include "game/gym/boosters/UiRewardAdsMoney_v2.h"

#include "game/data/save/DataManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CoinManager.h"
#include "game/services/ads/AdsBtn.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {

namespace {

constexpr const char* Placement = "AdsCoinHome";
constexpr double IncomeWhenNone = 2;

} // namespace

void UiRewardAdsMoney_v2::Awake()
{
    Instance = this;
    // The button's place in the layout is the shown one, so it must be read before the button is
    // moved out.
    const Vec2 shown = adsMoney->Rect().AnchoredPosition();
    shownX = shown.x;
    adsMoney->Rect().SetAnchoredPosition({HiddenX(), shown.y});
}

void UiRewardAdsMoney_v2::OnEnable()
{
    Listen(this, EventID::OnUpgradeExercise, &UiRewardAdsMoney_v2::UpdateCoinAds, DispatcherType::Late);
    Listen(this, EventID::OnLoadImcome, &UiRewardAdsMoney_v2::UpdateCoinAds, DispatcherType::Late);
    UpdateCoinAds();
}

float UiRewardAdsMoney_v2::HiddenX() const
{
    // Two widths to the left of the shown place: shown at 100 with a width of 200, it hides at
    // -300.
    return shownX - 2 * adsMoney->Rect().Size().x;
}

void UiRewardAdsMoney_v2::ShowAdsMoney()
{
    GameTracking::LogEventAdsRewardOffer(Placement);
    SetShow(true);
    UpdateCoinAds();
}

void UiRewardAdsMoney_v2::SetShow(bool isShow)
{
    // Not while it slides away either, or a VIP's quick second tap would be paid again.
    adsBtn->Owner().Require<Button>().interactable = isShow;
    // A slide that is still under way would pull against the new one.
    tween::Kill(*adsMoney);
    tween::AnchoredMoveX(*adsMoney, isShow ? shownX : HiddenX(), 0.35f)
        .Eased(isShow ? Ease::OutBack : Ease::InBack)
        .RealTime();
}

void UiRewardAdsMoney_v2::UpdateCoinAds()
{
    const double income = DataManager::CurrentPlayer()->totalIncome;
    // Without income the product would be zero. With a factor of 10, no income offers 20 and an
    // income of 50 offers 500.
    _coinAds = (income == 0 ? IncomeWhenNone : income) * DataManager::GameConfig().xAdsMoney;
    txtMoneyAds->SetText(Util::Convert(_coinAds));
}

void UiRewardAdsMoney_v2::UpdateVipEff(bool isActive)
{
    adsBtn->UpdateVipEff();
    handSuggest->SetActive(isActive);
}

void UiRewardAdsMoney_v2::Btn_Ads_Money_Click()
{
    SoundManager::Play("sfxReward");
    adsBtn->Claim(Placement, Bind(&UiRewardAdsMoney_v2::Pay));
}

void UiRewardAdsMoney_v2::Pay()
{
    GameTracking::LogEventAdsRewardSuccess(Placement);
    // Pays what the last `UpdateCoinAds` worked out, which is the amount on the label.
    CoinManager::Add(_coinAds, CoinPosition::AdsCoinHome);
    SetShow(false);
    delay.Stop();
    delay = AfterReal(float(DataManager::GameConfig().timeShowAdsMoney), &UiRewardAdsMoney_v2::ShowAdsMoney);
}

} // namespace liftora
