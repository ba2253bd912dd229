#pragma once

#include "game/Engine.h"
#include "game/framework/audio/SoundManager.h"

namespace liftora {

/// One page of the comic: its frames, which start hidden, and the sounds that they can play as they come in.
class PageStory : public Component {
public:
    std::vector<Ref<Object>> listFrame; ///< In the order in which they appear.
    std::vector<float> delayTime; ///< Seconds of real time from each frame to the next.

    void PlayStartFrameSound() { SoundManager::Play("StartFrame"); }
    void PlayStartHelloSound() { SoundManager::Play("StartHello"); }
    void PlayStartPrisonSound() { SoundManager::Play("StartPrison"); }
    void PlayStartFightSound() { SoundManager::Play("StartFight"); }
    void PlayStartHitSound() { SoundManager::Play("StartHit"); }
    void PlayStartWriteSound() { SoundManager::Play("StartWrite"); }
    void PlayStartBlameSound() { SoundManager::Play("StartBlame"); }
    void PlayStartAlertSound() { SoundManager::Play("StartAlert"); }
    void PlayStartJailSound() { SoundManager::Play("StartJail"); }
    void PlayStartOpenDoorSound() { SoundManager::Play("StartOpenDoor"); }
};

} // namespace liftora
