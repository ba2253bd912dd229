#pragma once

#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {

/// The gold of the first place; place r gets the r-th part of it.
inline int SeasonRewardBase()
{
    return SaturateToInt(FirebaseManager::DeltaRewardLeaderBoard());
}

/// "1st", "12th", "23rd".
inline std::string Ordinal(int place)
{
    const int last = place / 10 % 10 == 1 ? 0 : place % 10;
    return fmt::format("{}{}", place, last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

} // namespace liftora
