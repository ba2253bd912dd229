/*
 * Keeps a routine that polls the idle time: `DoClick` moves `lastTimeClick` forward, and
 * `CheckIdle` shows the hand once `delayTime` has passed since then.
 */
#include "game/features/main/HandSuggestClick.h"

#include "game/features/main/UITutorial.h"
#include "game/gym/room/WorkOutRoom.h"

namespace liftora {

void HandSuggestClick::StartExcuse()
{
    if (!instance)
        return;
    DoClick();
    // Ends the earlier watcher, so repeated starts leave one.
    instance->check.Stop();
    instance->check = instance->StartRoutine(instance->CheckIdle());
}

void HandSuggestClick::DoClick()
{
    if (!instance)
        return;
    instance->lastTimeClick = Time::Elapsed(TimeBase::Real);
    instance->handTut->SetActive(false);
}

Routine HandSuggestClick::CheckIdle()
{
    constexpr float CheckInterval = 3;
    for (;;) {
        // Polled every 3 seconds, so the hand can come up to 3 seconds late.
        if (Time::Elapsed(TimeBase::Real) - lastTimeClick >= delayTime && !handTut->IsActiveSelf()) {
            // A tutorial or room change counts as activity: the whole idle time starts over.
            const bool isRoomChanging = WorkOutRoom::Instance && WorkOutRoom::Instance->isUpgradeRoom;
            if (UITutorial::IsShowTut() || *UITutorial::isShowTutUnlock || isRoomChanging)
                DoClick();
            else
                handTut->SetActive(true);
        }
        co_await RealSeconds(CheckInterval);
    }
}

} // namespace liftora
