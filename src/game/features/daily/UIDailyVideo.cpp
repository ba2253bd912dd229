/*
 * Fills one row for each video milestone and pays it when its button is pressed. A row compares
 * the day's video count with its threshold, and whether it pays a trial or dollars depends on the
 * VIPs held at that moment. It therefore checks this again while open and once more at the click.
 */
#include "game/features/daily/UIDailyVideo.h"

#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIVipBenefit.h"
#include "game/features/main/UIMainScreen.h"
#include "game/framework/events/Messages.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/EffectManager.h"

namespace liftora {
namespace {

/// By milestone.
constexpr std::array<DailyReward, 4> Rewards{{{20}, {100}, {300, VipType::VipWeek}, {600, VipType::VipMonth}}};

} // namespace

void ItemDaily::Init()
{
    const DailyReward& reward = Rewards.at(id);
    // Remembered so that Update can tell when the row no longer shows what it would pay.
    showsTrial = reward.IsTrial();
    vipObj->SetActive(showsTrial);
    dollarObj->SetActive(!showsTrial);
    dollarTxt->SetText(Util::Convert(reward.Dollars()));

    const int done = DailyLoginManager::CurrentVideoRewardDone();
    _videoRequire = DailyLoginManager::VideoMilestones.at(id);
    const bool isReached = done >= _videoRequire;
    // The count goes on past a row's threshold: 7 videos against 5 give 1.4, which is cut to a
    // full bar.
    fillImg->fillAmount = Clamp01(float(done) / float(_videoRequire));
    requireTxt->SetText(isReached ? "DONE" : fmt::format("{}/{}", done, _videoRequire));
    iconImg->SetSprite(isReached ? iconSprite : iconLockSprite);
    iconVideoImg->SetActive(!isReached);
    claimBtn->interactable = isReached;
    claimBtnImg->SetSprite(isReached ? claimSprite : claimLockSprite);

    const bool isClaimed = DailyLoginManager::IsMilestoneClaimed(id);
    claimBtn->SetActive(!isClaimed);
    completeImg->SetActive(isClaimed);
}

// A trial that starts or ends while the popup is open changes what an unclaimed row pays.
void ItemDaily::Update()
{
    // A claimed row has its button hidden and is skipped, since its reward can no longer change.
    if (claimBtn->Owner().IsActiveSelf() && showsTrial != Rewards.at(id).IsTrial())
        Init();
}

void ItemDaily::OnClickClaimBtn()
{
    // The button is hidden and the claim stored before anything is paid, so the row cannot be
    // claimed twice.
    claimBtn->SetActive(false);
    completeImg->SetActive(true);
    DailyLoginManager::MarkMilestoneClaimed(id);

    const DailyReward& reward = Rewards.at(id);
    // With 600 seconds and the month pack already held, the last row pays 600 times the summed
    // income instead of a trial.
    if (reward.IsTrial())
        TrialVip(reward.trial, reward.seconds);
    else
        ClaimMoney(
            reward.Dollars(), CoinPosition::DailyVideo, claimBtn->Owner().Position(), UIDailyVideo::instance->Owner());
}

void ItemDaily::TrialVip(VipType type, int length)
{
    UIVipBenefit::StartTrial(type, float(length));
}

void UIDailyVideo::OnStart()
{
    for (ItemDaily* row : Owner().AllInChildren<ItemDaily>())
        row->Init();
}

void UIDailyVideo::OnClickCloseBtn()
{
    DestroyBox();
    UIMainScreen::Instance->CheckShowDailyVideoNoti();
}

} // namespace liftora
