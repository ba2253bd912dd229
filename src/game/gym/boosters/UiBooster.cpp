/*
 * Runs the booster icons and a repeating round of offers. `ShowItemAds` starts a wait in real
 * time, `OfferAfterDelay` then sends one offer flying, and `OnCompleteMovePath` leads back to
 * `ShowItemAds` for the next. The icons change through `OnUseBooster`, which this component both
 * posts and listens to.
 */
#include "game/gym/boosters/UiBooster.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/gym/boosters/ItemBooster.h"
#include "game/gym/boosters/ItemRewardAds.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

namespace {

constexpr int FirstTutorialStepWithOffers = 2;

} // namespace

void UiBooster::OnEnable()
{
    Subscribe(GameStateManager::OnStateChanged(), [this](GameState current, GameState, const std::any&) {
        if (current != GameState::Idle)
            StopBoosters();
    });
    Listen(this, EventID::OnUseBooster, &UiBooster::OnUseBoosterHandle);
    Listen(this, EventID::OnCompleteMovePath, &UiBooster::OnCompleteMovePathHanlde);
}

void UiBooster::Show()
{
    uIAnimation->Show();
    LoadBooster();
}

void UiBooster::LoadBooster()
{
    for (const Ref<ItemBooster>& icon : Icons())
        PostEvent(EventID::OnUseBooster, MessengerBooster{icon->typeBooster, icon->isUse});
    ShowItemAds();
}

void UiBooster::OnUseBoosterHandle(const MessengerBooster& message)
{
    for (const Ref<ItemBooster>& icon : Icons()) {
        if (icon->typeBooster != message.typeBooster)
            continue;
        icon->SetActive(message.isUse);
        if (message.isUse)
            icon->StartCountdownItem(message.time);
    }
}

void UiBooster::StopBoosters()
{
    StopCoroutineAds();
    for (const Ref<ItemBooster>& icon : Icons())
        PostEvent(EventID::OnUseBooster, MessengerBooster{icon->typeBooster, false});
}

void UiBooster::ShowItemAds()
{
    if (DataManager::UserData()->tutorialStep < FirstTutorialStepWithOffers)
        return;
    // Ends a wait that is still running, so that two calls in a row never leave two rounds going.
    StopCoroutineAds();
    nextOffer = StartRoutine(OfferAfterDelay());
    GameTracking::LogEventAdsRewardOffer("UiBooster");
}

Routine UiBooster::OfferAfterDelay()
{
    co_await RealSeconds(float(BoosterConfig::TimeDelayNextItemAds()));
    // `at` throws on an empty `rewardAds`, before the remainder below could divide by zero.
    ShowItem(rewardAds.at(tempIndex)->typeItem);
    // With three offers the index goes 0, 1, 2, 0. A wait that is stopped early leaves it as it
    // was, so the same offer comes next.
    tempIndex = (tempIndex + 1) % rewardAds.size();
}

void UiBooster::ShowItem(TypeBooster type)
{
    // Not `StopCoroutineAds`: this runs inside `nextOffer`, which that would stop.
    StopAllItem();
    for (const Ref<ItemRewardAds>& offer : rewardAds) {
        if (offer->typeItem == type) {
            offer->StartMove();
            return;
        }
    }
}

void UiBooster::StopAllItem()
{
    for (const Ref<ItemRewardAds>& offer : rewardAds)
        offer->StopMove();
}

void UiBooster::StopCoroutineAds()
{
    StopAllItem();
    nextOffer.Stop();
}

} // namespace liftora
