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

    /// Holds every voice where it is, at no cost in processor time.
    void Suspend(bool suspend) const { SDL_PauseAudioDevice(device, suspend); }

private:
    SdlService audio;
    SDL_AudioDeviceID device = 0;
};

} // namespace engine
