/*
 * Plays clips by name through a cache. Play loads a clip on first use, then gives it to an idle
 * reusable source or, when there is none, to a temporary object that destroys itself. The cache
 * and the source list are shared by all managers, while path and volume come from the current
 * instance. Until InitSoundObjTempList has run, each effect gets a temporary object.
 */
#include "game/framework/audio/SoundManager.h"

#include "engine/storage/Assets.h"
#include "engine/world/AudioSource.h"

namespace liftora {
namespace {

PerRun<std::map<std::string, AudioClip, std::less<>>> allSounds;
PerRun<std::vector<Ref<AudioSource>>> soundObjList;

void LoadOnce(std::string_view folder, std::string_view name)
{
    // The key is the name without its folder, so the first folder to supply a name keeps it. A
    // clip that was not found is not recorded, and the next call looks for it again.
    if (allSounds->contains(name))
        return;
    if (const auto clip = AudioClip::Find(fmt::format("{}/{}", folder, name)))
        allSounds->emplace(name, *clip);
}

/// An idle reusable source, for preference one that holds `clip` already.
AudioSource* FindIdleSource(const AudioClip& clip)
{
    AudioSource* found = nullptr;
    for (const Ref<AudioSource>& source : *soundObjList) {
        if (!source || source->IsPlaying())
            continue;
        if (source->clip == clip)
            return source.Get();
        if (!found)
            found = source.Get();
    }
    return found;
}

void PlayOn(AudioSource& source, const AudioClip& clip, float volume)
{
    source.clip = clip;
    // Set on every play, which also undoes the zero that StopSound leaves on a reusable source.
    source.SetVolume(volume);
    source.Play();
}

/// On an object of its own, which lasts as long as the clip.
void PlayClipAt(SoundManager& manager, const AudioClip& clip)
{
    auto& source = manager.Owner().AddChild("TempAudio - " + clip.Name()).Add<AudioSource>();
    PlayOn(source, clip, manager.soundVolume);
    // Real time, or a quickened gym would cut every sound short.
    source.AfterReal(clip.Length(), [&source] { source.Owner().Destroy(); });
}

void PlayTemp(SoundManager& manager, const AudioClip& clip)
{
    if (AudioSource* idle = FindIdleSource(clip))
        PlayOn(*idle, clip, manager.soundVolume);
    else
        PlayClipAt(manager, clip);
}

} // namespace

std::string SoundManager::TAG()
{
    return instance ? "[" + instance->ClassName() + "] " : "";
}

void SoundManager::Awake()
{
    instance = this;
    Owner().KeepAcrossScenes();
}

void SoundManager::Play(std::string_view fileName)
{
    if (!instance || fileName.empty() || !isOnSound())
        return;
    LoadOnce(instance->soundPath, fileName);
    if (const auto found = allSounds->find(fileName); found != allSounds->end()) {
        PlayTemp(*instance, found->second);
        return;
    }
    Log::Warning("{} There is no sound file with the name [{}] in any of the Resources folders.\n Check that the "
                 "spelling of the fileName (without the extension) is correct or if the file exists in under a "
                 "Resources folder",
        TAG(), fileName);
}

void SoundManager::StopSound(std::string_view fileName)
{
    for (const Ref<AudioSource>& source : *soundObjList) {
        // The clip runs on unheard, so the source stays busy until it ends. Temporary sources are
        // not in this list and remain audible.
        if (source && source->clip && source->clip.Name() == fileName)
            source->SetVolume(0);
    }
}

void SoundManager::LoadAllSounds(std::string path)
{
    if (path.empty())
        path = instance->soundPath;
    const auto names = Assets::List(path);
    if (!names) {
        Log::Error("[LoadAllSounds] {} is not correct!?", path);
        return;
    }
    for (const std::string& name : *names)
        LoadOnce(path, name);
}

void SoundManager::ToggleSound(bool isOn)
{
    if (isOn)
        Play("sfx_click");
}

void SoundManager::TestComboSound()
{
    for (const auto& [name, clip] : *allSounds)
        Play(name);
}

void SoundManager::InitSoundObjTempList()
{
    // A second call adds another set to the first.
    for (int i = 0; i < soundObjTempList; ++i)
        soundObjList->push_back(Owner().AddChild("SoundObj").Add<AudioSource>());
}

} // namespace liftora
