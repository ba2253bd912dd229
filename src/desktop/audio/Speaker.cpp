/*
 * Connects the mixer to an SDL audio device, whose own thread calls FillBuffer for each buffer.
 * Suspending closes the device and resuming opens a new one, while the voices stay in the mixer
 * and go on from the same place.
 */
#include "desktop/audio/Speaker.h"

#include "desktop/audio/Synthesiser.h"
#include "engine/core/Log.h"

#include <utility>

namespace engine {

namespace {

constexpr const char* NoDevice = "There is no sound device";
constexpr int BufferSamples = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes)
{
    // The pointer must have been stored as a Mixer, as Open does, since void* forgets the type.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

} // namespace

Speaker::Speaker()
    : audio(SDL_INIT_AUDIO, NoDevice)
{
    if (!Open())
        ThrowSdlError(NoDevice);
}

void Speaker::Suspend(bool suspend)
{
    // Zeroed so that neither a later call nor the destructor closes the same device twice.
    SDL_CloseAudioDevice(std::exchange(device, 0));
    if (!suspend && !Open())
        Log::Warning("{}: {}", NoDevice, SDL_GetError());
}

bool Speaker::Open()
{
    SDL_AudioSpec format{};
    format.freq = SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = BufferSamples;
    format.callback = FillBuffer;
    format.userdata = static_cast<Mixer*>(this);
    // No changes to the format are allowed, so SDL converts if it must and the callback still
    // fills mono floats.
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // A device opens paused.
    SDL_PauseAudioDevice(device, 0);
    return device != 0;
}

} // namespace engine
