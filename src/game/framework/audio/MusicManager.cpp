/*
 * Drives one looping source through static calls that reach the manager that woke last. Starting
 * and resuming heed the music setting; stopping and pausing work whatever it says.
 */
#include "game/framework/audio/MusicManager.h"

namespace liftora {

void MusicManager::Awake()
{
    instance = this;
    // Made now, since any component's start may ask for the music.
    audioSourceReal = Owner().Add<AudioSource>();
    audioSourceReal->SetVolume(1);
    audioSourceReal->clip = defaultClip;
    audioSourceReal->loop = true;
}

void MusicManager::PlayMusic()
{
    if (instance && isOnMusic())
        instance->audioSourceReal->Play();
}

void MusicManager::StopMusic()
{
    if (instance)
        instance->audioSourceReal->Stop();
}

void MusicManager::Pause()
{
    if (instance)
        instance->audioSourceReal->Pause();
}

void MusicManager::UnPause()
{
    // With music switched off, a paused track stays paused.
    if (instance && isOnMusic())
        instance->audioSourceReal->UnPause();
}

} // namespace liftora
