#include "support/Gym.h"

#include "game/data/save/DataManager.h"
#include "providers/ads/HouseAds.h"

namespace liftora {

double TakeEarnings(Driver& game, int gymLoads)
{
    constexpr double LongestFlight = 2.5;
    constexpr double Gift = 100;
    game.Wait(LongestFlight);
    return std::exchange(DataManager::UserData()->coin, 0) - gymLoads * Gift;
}

void EnterGym(Driver& game)
{
    ASSERT_TRUE(game.WaitUntil([&game] { return game.Count("ItemExercises") > 0; })) << "stuck in " << game.Scene();
    if (!game.Ad().empty())
        game.Tap("Ad/closeBtn");
    game.Wait(0.3);
}

Driver InGym(const Progress& progress, DriverOptions options)
{
    Driver game(SavedAt(progress, std::move(options)));
    EnterGym(game);
    return game;
}

bool WatchAd(Driver& game)
{
    if (game.Ad() != "REWARDED")
        return false;
    game.Wait(HouseAds::RewardSeconds);
    return bool(game.Tap("Ad/closeBtn"));
}

HouseAds& TheAds()
{
    return dynamic_cast<HouseAds&>(Service<AdMediation>());
}

} // namespace liftora
