#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace engine {

/// Names a sound: the recipe "<path>.txt" among the assets, such as "Sounds/upgrade".
class AudioClip {
public:
    /// None when there is no such recipe.
    static std::optional<AudioClip> Find(std::string_view path);
    /// A missing recipe is a fault and gives an empty clip.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Path() const { return path; }
    /// The last step of the path.
    std::string Name() const;
    /// Seconds.
    float Length() const { return length; }

private:
    std::string path;
    float length = 0;
};

/// Plays one clip at a time, on real time, until it is stopped or disabled. It keeps time with no sound device too.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;

    /// From the clip's start.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void SendVolume() const;

    State state = State::Stopped;
    double endsAt = 0; ///< Real time.
    double pausedAt = 0;
    unsigned voice = 0;
    float volume = 1;
    bool muted = false;
};

} // namespace engine
