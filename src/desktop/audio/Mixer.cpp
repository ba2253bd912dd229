/*
 * Keeps a set of voices, each with a shared future of its clip's samples, and sums them into the
 * buffer that the audio thread asks for. The controls only set targets and flags under the mutex;
 * Add then moves each voice's gain towards them sample by sample, and Mix removes the voices that
 * have ended.
 */
#include "desktop/audio/Mixer.h"

#include "desktop/audio/Synthesiser.h"
#include "engine/core/Log.h"
#include "engine/storage/Assets.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float Ceiling = 0.95f;
constexpr float GainStep = 1.0f / (0.06f * SampleRate); ///< A whole fade takes 60 ms.
constexpr float LimiterRecovery = 1.0f / (0.4f * SampleRate);

} // namespace

AudioOutput::Voice Mixer::Start(const std::string& clipPath, float volume, bool loop)
{
    // Done before locking, so that reading a recipe does not hold up Mix. The clips are therefore
    // not guarded, and Start must not run on two threads at once.
    Playing playing{Load(clipPath), volume, volume, loop};
    const std::lock_guard lock(mutex);
    voices.emplace(++lastVoice, std::move(playing));
    return lastVoice;
}

void Mixer::Stop(Voice voice)
{
    Change(voice, [](Playing& playing) { playing.stopping = true; });
}

void Mixer::SetPaused(Voice voice, bool paused)
{
    Change(voice, [paused](Playing& playing) { playing.paused = paused; });
}

void Mixer::SetVolume(Voice voice, float volume)
{
    Change(voice, [volume](Playing& playing) {
        playing.volume = volume;
        // Nothing has been heard yet, so there is no click to avoid and the gain can jump.
        if (playing.position == 0)
            playing.gain = volume;
    });
}

void Mixer::SetAllPaused(bool paused)
{
    const std::lock_guard lock(mutex);
    allPaused = paused;
}

void Mixer::Mix(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(mutex);
    // Voices do not advance meanwhile, and go on from where they were.
    if (allPaused)
        return;
    for (auto voice = voices.begin(); voice != voices.end();)
        voice = Add(voice->second, output) ? std::next(voice) : voices.erase(voice);
    for (float& sample : output) {
        // The gain drops at once and recovers slowly: a sum of 1.9 needs 0.95 / 1.9 = 0.5 and
        // comes out at 0.95, while a quiet one leaves the gain to climb back towards 1.
        limiterGain = std::min(limiterGain + LimiterRecovery, Ceiling / std::max(std::abs(sample), Ceiling));
        sample *= limiterGain;
    }
}

const Mixer::Samples& Mixer::Load(const std::string& clipPath)
{
    Samples& samples = clips[clipPath];
    // A new entry holds an empty future; later calls share the one that is stored here.
    if (!samples.valid()) {
        Recipe recipe;
        Guard(clipPath.c_str(), [&] { recipe = Recipe::Parse(Assets::ReadText(clipPath + ".txt")); });
        samples = std::async(std::launch::async, Synthesise, std::move(recipe));
    }
    return samples;
}

void Mixer::Change(Voice voice, const std::function<void(Playing&)>& change)
{
    const std::lock_guard lock(mutex);
    if (const auto found = voices.find(voice); found != voices.end())
        change(found->second);
}

bool Mixer::Add(Playing& playing, std::span<float> output)
{
    // Never waits, as this runs while the audio thread needs its buffer. A voice stopped before
    // its clip is ready just goes.
    if (playing.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return !playing.stopping;
    const std::vector<float>& samples = playing.samples.get();
    const bool halted = playing.paused || playing.stopping;
    for (float& sample : output) {
        playing.gain += std::clamp((halted ? 0 : playing.volume) - playing.gain, -GainStep, GainStep);
        // Once faded out, a paused voice keeps its place and a stopped one is removed.
        if (halted && playing.gain <= 0)
            return !playing.stopping;
        if (playing.position >= samples.size()) {
            // An empty clip ends even when looping, since it has no sample to go back to.
            if (!playing.loop || samples.empty())
                return false;
            playing.position = 0;
        }
        sample += samples[playing.position++] * playing.gain;
    }
    return true;
}

} // namespace engine
