/*
 * Reads a sound's length from its text recipe and plays sounds by keeping an end time on the real
 * clock. `IsPlaying` compares that clock with `endsAt` and asks no device, so the timing holds
 * without an output. `voice` is the device's handle while it is nonzero; stop, pause and volume
 * calls go out only then.
 */
#include "engine/world/AudioSource.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/AudioOutput.h"
#include "engine/storage/Assets.h"

#include <charconv>
#include <limits>

namespace engine {

namespace {

double Now()
{
    return Time::Elapsed(TimeBase::Real);
}

/// What the recipe's line "length <seconds>" says; 0 when it has none.
float LengthOf(const std::string& recipe)
{
    // The newline in the key, and the one put before the recipe, let it match only at the start of
    // a line: "wavelength 3" is not taken for a length.
    constexpr std::string_view Key = "\nlength ";
    const std::string lines = '\n' + recipe;
    float length = 0;
    if (const std::size_t at = lines.find(Key); at != lines.npos)
        std::from_chars(lines.data() + at + Key.size(), lines.data() + lines.size(), length);
    return length;
}

} // namespace

std::optional<AudioClip> AudioClip::Find(std::string_view path)
{
    const std::string file = std::string(path) + ".txt";
    if (!Assets::Exists(file))
        return std::nullopt;
    AudioClip clip;
    clip.path = path;
    clip.length = LengthOf(Assets::ReadText(file));
    return clip;
}

AudioClip AudioClip::Load(std::string_view path)
{
    const std::optional<AudioClip> clip = Find(path);
    if (!clip)
        Log::Fault("There is no sound \"{}\"", path);
    return clip.value_or(AudioClip());
}

std::string AudioClip::Name() const
{
    return path.substr(path.rfind('/') + 1);
}

void AudioSource::Play()
{
    Stop();
    if (!clip || !IsEnabled() || !Owner().IsActive())
        return;
    state = State::Playing;
    // Infinity never comes due, and adding a pause to it in `UnPause` changes nothing.
    endsAt = loop ? std::numeric_limits<double>::infinity() : Now() + clip.Length();
    if (auto* output = FindService<AudioOutput>())
        voice = output->Start(clip.Path(), muted ? 0 : volume, loop);
}

void AudioSource::Stop()
{
    state = State::Stopped;
    if (voice)
        Service<AudioOutput>().Stop(std::exchange(voice, 0));
}

void AudioSource::Pause()
{
    // A clip that has run out still has the state `Playing`, so the clock is asked as well.
    if (!IsPlaying())
        return;
    state = State::Paused;
    pausedAt = Now();
    if (voice)
        Service<AudioOutput>().SetPaused(voice, true);
}

void AudioSource::UnPause()
{
    if (state != State::Paused)
        return;
    state = State::Playing;
    // Moves the end by the time spent paused: due at 12, paused at 10 and resumed at 14, the clip
    // ends at 16.
    endsAt += Now() - pausedAt;
    if (voice)
        Service<AudioOutput>().SetPaused(voice, false);
}

bool AudioSource::IsPlaying() const
{
    return state == State::Playing && Now() < endsAt;
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp01(value);
    SendVolume();
}

void AudioSource::SetMuted(bool value)
{
    muted = value;
    SendVolume();
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::SendVolume() const
{
    if (voice)
        Service<AudioOutput>().SetVolume(voice, muted ? 0 : volume);
}

} // namespace engine
