/*
 * Decides as the button is enabled whether the player is a VIP, and lets the icon, the claim and
 * the logging all follow that one answer.
 */
#include "game/services/ads/AdsBtn.h"

#include "game/features/daily/DailyLoginManager.h"
#include "game/features/offers/VipState.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/analytics/GameTracking.h"

namespace liftora {

void AdsBtn::UpdateVipEff()
{
    constexpr float VipIconScale = 1.75f;

    isVipMem = VipState::IsAnyVipHeld();
    // The week's icon wins when both VIP types are held.
    imgIcon->SetSprite(VipState::IsVipHeld(VipType::VipWeek) ? spVipWeek : isVipMem ? spVipMonth : spNormal);
    imgIcon->Owner().SetLocalScale(isVipMem ? VipIconScale : 1);
    if (txt)
        txt->SetText(isVipMem ? "FREE" : "GET");
}

void AdsBtn::Claim(const std::string& position, Action reward) const
{
    GameTracking::LogEventAdsRewardClick(position);
    if (!isVipMem) {
        MaxManager::instance->ShowRewardAds(position, std::move(reward));
        return;
    }
    // Counted here because no ad is shown, and MaxManager counts only the videos that paid out.
    DailyLoginManager::CountVideo();
    reward();
}

void AdsBtn::LogSuccess(const std::string& position) const
{
    GameTracking::LogEventAdsRewardSuccess(isVipMem ? position + "_VIP" : position);
}

} // namespace liftora
