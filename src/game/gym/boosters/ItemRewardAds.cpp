#include "game/gym/boosters/ItemRewardAds.h"

#include "game/features/daily/DailyLoginManager.h"
#include "game/features/offers/VipState.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/Util.h"
#include "game/gym/boosters/ItemBooster.h"
#include "game/gym/boosters/OfferLane.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

namespace {

constexpr float GrantedScale = 0.5f;
constexpr float ArrivedScale = 0.35f;

} // namespace

void ItemRewardAds::Awake()
{
    lane = posMoveCanvas->Parent() ? posMoveCanvas->Parent()->Get<OfferLane>() : nullptr;
    if (lane)
        lane->onMoved.Add(this, &ItemRewardAds::Reroute);
}

std::vector<Vec3> ItemRewardAds::PathPoints() const
{
    std::vector<Vec3> path;
    for (const Object* point : posMoveCanvas->Children()) {
        if (point->IsActiveSelf())
            path.push_back(point->Position());
    }
    return path;
}

void ItemRewardAds::OnEnable()
{
    iconVip->SetActive(VipState::IsVipHeld(VipType::VipMonth));
}

void ItemRewardAds::StartMove()
{
    handSuggest->SetActive(
        DailyLoginManager::IsTrialVipBenefit() && DailyLoginManager::CurrentVipTrialType() == VipType::VipMonth);
    GameTracking::LogEventAdsRewardOffer(Name(typeItem));

    std::vector<Vec3> path = PathPoints();
    SetActive(true);
    Owner().SetLocalScale(lane ? lane->OfferScale() : 1);
    Owner().SetPosition(path.at(0));
    txtReward->SetText(Util::ConvertTime(BaseLength(typeItem)));

    const auto flightTime = float(BoosterConfig::TimeMovePathItemAds());
    tween::Path(Owner(), std::move(path), flightTime).Eased(Ease::Linear).RealTime();
    endOfFlight = AfterReal(flightTime, [] { PostEvent(EventID::OnCompleteMovePath); });
    flightEnds = Time::Elapsed(TimeBase::Real) + flightTime;
}

void ItemRewardAds::Reroute()
{
    const auto left = float(flightEnds - Time::Elapsed(TimeBase::Real));
    if (!IsRunning() || grantAnimation || !endOfFlight || left <= 0)
        return;
    // From the start of the path as it now lies: the way from where it is to there may cross what it keeps off.
    std::vector<Vec3> path = PathPoints();
    tween::Kill(Owner());
    Owner().SetLocalScale(lane ? lane->OfferScale() : 1);
    Owner().SetPosition(path.at(0));
    tween::Path(Owner(), std::move(path), left).Eased(Ease::Linear).RealTime();
}

void ItemRewardAds::StopMove()
{
    tween::Kill(Owner());
    endOfFlight.Stop();
    SetActive(false);
    Grant();
}

void ItemRewardAds::itemClick()
{
    if (grantAnimation)
        return;
    SoundManager::Play("sfxReward");
    handSuggest->SetActive(false);

    const std::string position(Name(typeItem));
    if (VipState::IsVipHeld(VipType::VipMonth)) {
        DailyLoginManager::CountVideo();
        GameTracking::LogEventAdsRewardClick(position + "_Vip2");
        Earn();
        return;
    }
    GameTracking::LogEventAdsRewardClick(position);
    MaxManager::instance->ShowRewardAds(position, Bind([this, position] {
        GameTracking::LogEventAdsRewardSuccess(position);
        Earn();
    }));
}

void ItemRewardAds::Earn()
{
    isOwed = true;
    tween::Kill(Owner());
    // The flight may have ended while the ad was playing.
    if (IsRunning())
        grantAnimation = StartRoutine(PlayGrant());
    else
        Grant();
}

void ItemRewardAds::Grant()
{
    if (std::exchange(isOwed, false))
        PostEvent(EventID::OnUseBooster, MessengerBooster{typeItem, true});
}

Routine ItemRewardAds::PlayGrant()
{
    for (float t = 0; t < 1;) {
        co_await EndOfFrame();
        t += Time::RealDelta();
        Owner().SetLocalScale(Lerp(Owner().LocalScale(), Vec3(GrantedScale), t));
    }
    Grant();

    const Vec3 from = Owner().Position();
    for (float t = 0; t < 1;) {
        co_await EndOfFrame();
        t += Time::RealDelta();
        Owner().SetPosition(Lerp(from, targetPos->Position(), t));
        Owner().SetLocalScale(Lerp(GrantedScale, ArrivedScale, t));
    }
    SetActive(false);
}

} // namespace liftora
