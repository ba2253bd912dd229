#pragma once

#include "engine/world/AudioSource.h"
#include "game/Engine.h"
#include "game/framework/util/Stored.h"

namespace liftora {

/// A scene's one looping track. It does not start by itself; in a scene without one, every operation does nothing.
class MusicManager : public Component {
public:
    static inline Ref<MusicManager> instance;
    static constexpr Stored<bool> isOnMusic{"BtnMusic", true};

    AudioClip defaultClip;

    static void PlayMusic();
    static void StopMusic();
    static void Pause();
    static void UnPause();

private:
    void Awake() override;

    Ref<AudioSource> audioSourceReal;
};

} // namespace liftora
