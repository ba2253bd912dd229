/*
 * On waking, turns the reported memory into a quality level and two flags.
 */
#include "game/framework/util/QualityControl.h"

#include "engine/device/Device.h"

namespace liftora {

void QualityControl::Awake()
{
    constexpr int SuperLowMb = 1024;
    constexpr int LowMb = 2048;
    constexpr int AmpleMb = 4000;

    Device& device = ThisDevice();
    const int deviceMem = device.systemMemoryMb;
    const bool known = deviceMem > 0;
    *isSuperLowMem = known && deviceMem < SuperLowMb;
    *isLowMem = known && deviceMem < LowMb;
    // Without a memory figure the level stays as it was; 1500 MB sets only isLowMem and gives
    // level 1.
    if (known)
        device.qualityLevel = *isSuperLowMem ? 0 : (deviceMem < AmpleMb ? 1 : 2);
}

} // namespace liftora
