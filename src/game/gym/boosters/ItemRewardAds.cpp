/*
 * Flies a booster offer along a path and grants the booster after an ad, or at once for a holder
 * of the monthly VIP. StartMove sets a timer that announces the end of the flight, whatever the
 * offer is doing by then. A tap leads to Earn, which notes the booster as owed; PlayGrant or
 * StopMove then pays it through Grant, whichever comes first. Flight and animation run on real
 * time.
 */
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

// PlayGrant shrinks the offer to this scale on the spot, then to ArrivedScale on its way to
// `targetPos`.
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

    SetActive(true);
    txtReward->SetText(Util::ConvertTime(BaseLength(typeItem)));
    flightTime = float(BoosterConfig::TimeMovePathItemAds());
    // The timer starts even if there is no path yet, so an offer that sets out late still ends on
    // time. Reroute reads what is left from `flightEnds`.
    endOfFlight = AfterReal(flightTime, [] { PostEvent(EventID::OnCompleteMovePath); });
    flightEnds = Time::Elapsed(TimeBase::Real) + flightTime;
    speed = 0;
    // In the gym's first frames the lane is not yet laid: the offer shows once it is, and flies what is left.
    std::vector<Vec3> path = lane ? lane->Path() : PathPoints();
    Owner().SetLocalScale(0);
    if (!path.empty())
        Fly(std::move(path), flightTime);
}

void ItemRewardAds::Fly(std::vector<Vec3> path, float seconds)
{
    Owner().SetLocalScale(lane ? lane->OfferScale() : 1);
    Owner().SetPosition(path.at(0));
    // Measured before the path is moved into the tween. It divides by the whole flight, not by
    // `seconds`: 12 units in a flight of 10 seconds give 1.2.
    speed = LengthOf(path) / flightTime;
    tween::Path(Owner(), std::move(path), seconds).Eased(Ease::Linear).RealTime();
}

float ItemRewardAds::LengthOf(const std::vector<Vec3>& path)
{
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

void ItemRewardAds::Reroute()
{
    const auto left = float(flightEnds - Time::Elapsed(TimeBase::Real));
    // Once the grant animation runs, it alone may move the offer; a flight that is stopped or out
    // of time has nothing to reroute.
    if (!IsRunning() || grantAnimation || !endOfFlight || left <= 0 || !lane)
        return;
    // StartMove found no path to fly. If the lane still has none, the next call tries again.
    if (speed <= 0) {
        if (std::vector<Vec3> path = lane->Path(); !path.empty())
            Fly(std::move(path), left);
        return;
    }
    // It glides from where it is at the speed that it flies, round the trainee where it can: a jump would cross half
    // the screen in a frame, and a straight line might cross him. What the glide adds to its way comes off the end of
    // its flight.
    std::vector<Vec3> way = lane->WayFrom(Owner().Position());
    if (way.empty())
        return;
    tween::Kill(Owner());
    Owner().SetLocalScale(lane->OfferScale());
    // The way leaves out the present position, so the leg to its first point is added: 1 unit and
    // then 5 at speed 1.2 take 5 seconds.
    const float glide = (glm::distance(Owner().Position(), way.front()) + LengthOf(way)) / speed;
    tween::Path(Owner(), std::move(way), glide).Eased(Ease::Linear).RealTime();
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
    // The flight is not halted for the ad. The callback holds its own copy of `position`, as it
    // may run after this method has returned.
    MaxManager::instance->ShowRewardAds(position, Bind([this, position] {
        GameTracking::LogEventAdsRewardSuccess(position);
        Earn();
    }));
}

void ItemRewardAds::Earn()
{
    // Set before the animation starts, so that a StopMove that cuts it short still grants the
    // booster.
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
    // The debt is cleared as it is read, so PlayGrant and StopMove can both call this and the
    // event goes out once.
    if (std::exchange(isOwed, false))
        PostEvent(EventID::OnUseBooster, MessengerBooster{typeItem, true});
}

Routine ItemRewardAds::PlayGrant()
{
    for (float t = 0; t < 1;) {
        co_await EndOfFrame();
        t += Time::RealDelta();
        // Starts from the current scale in each frame, so the offer shrinks faster than it would
        // at an even pace.
        Owner().SetLocalScale(Lerp(Owner().LocalScale(), Vec3(GrantedScale), t));
    }
    Grant();

    const Vec3 from = Owner().Position();
    for (float t = 0; t < 1;) {
        co_await EndOfFrame();
        t += Time::RealDelta();
        // Here the start is fixed but the target is read anew in each frame, so the offer follows
        // a target that moves.
        Owner().SetPosition(Lerp(from, targetPos->Position(), t));
        Owner().SetLocalScale(Lerp(GrantedScale, ArrivedScale, t));
    }
    SetActive(false);
}

} // namespace liftora
