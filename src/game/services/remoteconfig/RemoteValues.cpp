/*
 * Hands the fallbacks of the remote values to the service as its defaults, and copies what the
 * service returns into the values' cache. Both directions walk the same constant arrays, so a
 * value's key, type and fallback are declared once. The AddDefaults methods fill a shared map,
 * each adding its own keys; the Cache methods overwrite the cached values from the service.
 */
#include "game/services/remoteconfig/RemoteValues.h"

namespace liftora {
namespace {

using Buttons = ButtonOnScreenConfig;

// A new unlock level needs an entry here besides its declaration. Left out, it would get no remote
// default from this array and would not be cached through it.
constexpr std::array UnlockLevels{Buttons::LevelUnlockEquip, Buttons::LevelUnlockFight, Buttons::LevelUnlockVideoCash,
    Buttons::LevelUnlockDailyQuest, Buttons::LevelUnlockUpgrade, Buttons::LevelUnlockX2, Buttons::LevelUnlockVipTrain,
    Buttons::LevelUnlockVipTrain2, Buttons::LevelUnlockRemoveAds, Buttons::LevelUnlockTreasure,
    Buttons::LevelUnlockLeaderBoard};
constexpr std::array TutorialSwitches{Buttons::isOnEquipTut, Buttons::isOnFightTut, Buttons::isOnQuestTut,
    Buttons::isOnUpgradeTut, Buttons::isOnFinalMatch};
// Used for caching alone, since AddDefaults writes the defaults of these two by hand.
constexpr std::array DialogLevels{Buttons::LevelVipDialogAppear, Buttons::LevelVip2DialogAppear};
constexpr std::array BoosterTimes{BoosterConfig::TimeDelayNextItemAds, BoosterConfig::TimeMovePathItemAds};
constexpr std::array StorySwitches{StoryTellingConfig::isOnStrongBeggining, StoryTellingConfig::isOnComic};

/// Makes each value's fallback its remote default too.
template <class T, std::size_t Count>
void AddFallbacks(const std::array<Stored<T>, Count>& values, RemoteConfig::Values& defaults)
{
    using Kind = std::conditional_t<std::is_same_v<T, bool>, bool, double>;
    // Whole numbers go in as doubles and switches stay bool: LevelUnlockEquip adds 8.0 under
    // "bt_equip_unlock_level".
    for (const Stored<T>& value : values)
        defaults[std::string(value.Key())] = Kind(value.Default());
}

template <class T, std::size_t Count>
void CacheAll(const std::array<Stored<T>, Count>& values, const RemoteConfig& remote)
{
    for (const Stored<T>& value : values) {
        // Chosen at compile time, so that each array reads its values with the getter that matches
        // the kind AddFallbacks gave them.
        if constexpr (std::is_same_v<T, bool>)
            value.Set(remote.GetBool(value.Key()));
        else
            value.Set(SaturateToInt(remote.GetNumber(value.Key())));
    }
}

} // namespace

void ButtonOnScreenConfig::AddDefaults(RemoteConfig::Values& defaults)
{
    AddFallbacks(UnlockLevels, defaults);
    AddFallbacks(TutorialSwitches, defaults);
    // These two are the other way round from their fallbacks.
    defaults[KEY_REMOTE_VIP_DIALOG] = 9.0;
    defaults[KEY_REMOTE_VIP2_DIALOG] = 4.0;
}

void ButtonOnScreenConfig::Cache(const RemoteConfig& remote)
{
    CacheAll(UnlockLevels, remote);
    CacheAll(TutorialSwitches, remote);
    CacheAll(DialogLevels, remote);
}

void BoosterConfig::AddDefaults(RemoteConfig::Values& defaults)
{
    AddFallbacks(BoosterTimes, defaults);
}

void BoosterConfig::Cache(const RemoteConfig& remote)
{
    CacheAll(BoosterTimes, remote);
}

void StoryTellingConfig::AddDefaults(RemoteConfig::Values& defaults)
{
    AddFallbacks(StorySwitches, defaults);
}

void StoryTellingConfig::Cache(const RemoteConfig& remote)
{
    CacheAll(StorySwitches, remote);
}

} // namespace liftora
