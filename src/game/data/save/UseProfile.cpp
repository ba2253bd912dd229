#include "game/data/save/UseProfile.h"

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
}

DateTime UseProfile::LastTimeSyncName()
{
    return ToDateTime(StoredSyncTime(), DateTime());
}

void UseProfile::SetLastTimeSyncName(DateTime time)
{
    StoredSyncTime.Set(time.ToString());
}

} // namespace liftora
