#pragma once

#include "game/Engine.h"
#include "game/framework/util/Stored.h"

#include <string>
#include <string_view>

namespace liftora {

/// Plays sound effects by name from anywhere; they overlap freely. The newest manager is the instance, and every one
/// survives scene loads.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;
    static constexpr Stored<bool> isOnSound{"BtnSound", true};

    std::string soundPath = "Sounds";
    float soundVolume = 0.65f;
    int soundObjTempList = 10; ///< How many reusable sources `InitSoundObjTempList` makes.

    static std::string TAG();

    /// Does nothing while effects are off; a name that has no clip is a warning.
    static void Play(std::string_view fileName);
    /// Silences the reusable sources that hold this clip.
    static void StopSound(std::string_view fileName);
    /// An empty path means the instance's `soundPath`.
    static void LoadAllSounds(std::string path);

    void UIPlay(std::string_view fileName) { Play(fileName); }
    void ToggleSound(bool isOn);
    /// Plays every loaded clip at once.
    void TestComboSound();
    /// Makes reusable sources, which spare each effect an object of its own.
    void InitSoundObjTempList();

private:
    void Awake() override;
    void Start() override { LoadAllSounds({}); }
};

} // namespace liftora
