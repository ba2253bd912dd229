#pragma once

#include "game/Engine.h"
#include "game/framework/audio/SoundManager.h"

namespace liftora {

/// One page of the comic: its frames, which start hidden, and the sounds that they can play as they come in.
class PageStory : public Component {
public:
    std::vector<Ref<Object>> listFrame; ///< In the order in which they appear.
    std::vector<float> delayTime; ///< Seconds of real time from each frame to the next.

    void PlayStartFrameSound() { SoundManager::Play(_startFrame); }
    void PlayStartHelloSound() { SoundManager::Play(_startHello); }
    void PlayStartPrisonSound() { SoundManager::Play(_startPrison); }
    void PlayStartFightSound() { SoundManager::Play(_startFight); }
    void PlayStartHitSound() { SoundManager::Play(_startHit); }
    void PlayStartWriteSound() { SoundManager::Play(_startWrite); }
    void PlayStartBlameSound() { SoundManager::Play(_startBlame); }
    void PlayStartAlertSound() { SoundManager::Play(_startAlert); }
    void PlayStartJailSound() { SoundManager::Play(_startJail); }
    void PlayStartOpenDoorSound() { SoundManager::Play(_startOpenDoor); }

private:
    static constexpr const char* _startFrame = "StartFrame";
    static constexpr const char* _startHello = "StartHello";
    static constexpr const char* _startPrison = "StartPrison";
    static constexpr const char* _startFight = "StartFight";
    static constexpr const char* _startHit = "StartHit";
    static constexpr const char* _startWrite = "StartWrite";
    static constexpr const char* _startBlame = "StartBlame";
    static constexpr const char* _startAlert = "StartAlert";
    static constexpr const char* _startJail = "StartJail";
    static constexpr const char* _startOpenDoor = "StartOpenDoor";
};

} // namespace liftora
