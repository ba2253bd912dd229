#pragma once

#include "desktop/Sdl.h"
#include "desktop/audio/Mixer.h"

namespace engine {

/// A mixer that plays through the machine's sound device.
class Speaker final : public Mixer {
public:
    /// Throws when there is no such device.
    Speaker();
    ~Speaker() override { SDL_CloseAudioDevice(device); }

    /// Lets go of the device meanwhile, since even a paused one keeps waking its thread.
    void Suspend(bool suspend);

private:
    bool Open();

    SdlService audio;
    SDL_AudioDeviceID device = 0;
};

} // namespace engine
