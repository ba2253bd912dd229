#pragma once

#include "game/Engine.h"
#include "game/framework/util/Stored.h"

namespace liftora {

/// Names that the online backend knows.
struct DataPlayFab {
    static constexpr const char* PLAYFAB_ID = "PLAY_FAB_ID";
    static constexpr const char* PLAYER_DATA = "DATA_NORMAL_PLAYER";
};

/// The stored values of the player's online profile.
class UseProfile {
public:
    static constexpr Stored<std::string> LinkedId{"linked_id"};
    static constexpr Stored<std::string> FlagLink{"FLAG_LINK"};
    static constexpr Stored<std::string> PlayFabId{"PLAYFAB_ID"};
    static constexpr Stored<std::string> AvatarLink{"AVATAR_LINK"};
    static constexpr Stored<int> TestLeaderBroadScore{"TestLeaderBroadScore111"};

    static std::string PlayerName();
    /// Also asks the backend to show this name; its answer is ignored.
    static void SetPlayerName(const std::string& name);
    /// Local time, as stored; the earliest date until the first sync.
    static DateTime LastTimeSyncName();
    static void SetLastTimeSyncName(DateTime time);
};

} // namespace liftora
