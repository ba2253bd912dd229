#pragma once

#include "engine/device/AudioOutput.h"

#include <future>
#include <map>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

/// Sums the playing clips, and turns the sum down before it can clip. A clip is synthesised in the background when it
/// is first played, and its voice waits for it.
class Mixer : public AudioOutput {
public:
    Voice Start(const std::string& clipPath, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void SetAllPaused(bool paused) override;

    /// The next mono samples. May be called from another thread.
    void Mix(std::span<float> output);

private:
    using Samples = std::shared_future<std::vector<float>>;

    struct Playing {
        Samples samples;
        float volume;
        float gain; ///< Follows the volume, slowly enough not to click.
        bool loop;
        std::size_t position = 0;
        bool paused = false;
        bool stopping = false;
    };

    const Samples& Load(const std::string& clipPath);
    void Change(Voice voice, const std::function<void(Playing&)>& change);
    /// False once the voice has ended.
    static bool Add(Playing& playing, std::span<float> output);

    std::map<std::string, Samples> clips;
    Voice lastVoice = 0;
    std::mutex mutex; ///< Guards what follows.
    std::map<Voice, Playing> voices;
    float limiterGain = 1;
    bool allPaused = false;
};

} // namespace engine
