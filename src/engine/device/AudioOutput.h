#pragma once

#include <string>

namespace engine {

/// The loudspeaker. Optional: with none provided, the game plays on in silence.
class AudioOutput {
public:
    /// One playing of a clip. Never 0; operations on one that has ended do nothing.
    using Voice = unsigned;

    virtual ~AudioOutput() = default;

    virtual Voice Start(const std::string& clipPath, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    /// Holds every voice, those that start meanwhile too, where it is, or lets them all go on.
    virtual void SetAllPaused(bool paused) = 0;
};

} // namespace engine
