/*
 * Keeps the player's name and the time of its last sync in stored values; a new name is stored
 * first, then sent to the online service.
 */
#include "game/data/save/UseProfile.h"

#include "engine/device/OnlineService.h"
#include "game/framework/util/Util.h"

namespace liftora {
namespace {

constexpr Stored<std::string> StoredName{"PLAYER_NAME"};
constexpr Stored<std::string> StoredSyncTime{"lasttimesyncname"};

} // namespace

std::string UseProfile::PlayerName()
{
    return StoredName();
}

void UseProfile::SetPlayerName(const std::string& name)
{
    StoredName.Set(name);
    Service<OnlineService>().SetDisplayName(name, nullptr, nullptr);
}

DateTime UseProfile::LastTimeSyncName()
{
    // Text that does not parse gives the default date instead of an error.
    return DateTime::Parse(StoredSyncTime()).value_or(DateTime());
}

void UseProfile::SetLastTimeSyncName(DateTime time)
{
    StoredSyncTime.Set(time.ToString());
}

} // namespace liftora
