#include "game/features/main/HandSuggestClick.h"

#include "game/gym/room/WorkOutRoom.h"

namespace liftora {

void HandSuggestClick::StartExcuse()
{
    if (!instance)
        return;
    DoClick();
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
        if (Time::Elapsed(TimeBase::Real) - lastTimeClick >= delayTime && !handTut->IsActiveSelf()) {
            if (WorkOutRoom::Instance && WorkOutRoom::Instance->isUpgradeRoom)
                DoClick();
            else
                handTut->SetActive(true);
        }
        co_await RealSeconds(CheckInterval);
    }
}

} // namespace liftora
