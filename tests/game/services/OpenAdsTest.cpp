/*
 * Checks when the app-open ad appears as the game is launched, left and returned to. Each test
 * starts from a launch that has reached the main scene, then moves time with Away and Wait and
 * asks which ad is on screen.
 */
#include "engine/device/Device.h"
#include "game/services/ads/MaxManager.h"
#include "support/Gym.h"

namespace liftora {
namespace {

constexpr const char* OpenAd = "APPOPEN";

Driver Launched(DriverOptions options)
{
    options.remoteJson = "{}";
    Driver game(SavedAt({}, std::move(options)));
    game.WaitForScene("1_Main_UI");
    game.Frames(5);
    return game;
}

TEST(OpenAds, ShowAtLaterLaunchesAndOnReturningButArePaced)
{
    Driver game = Launched({});
    EXPECT_EQ(game.Ad(), "");
    game.Relaunch();
    game.WaitForScene("1_Main_UI");
    EXPECT_EQ(game.Ad(), OpenAd);
    ASSERT_TAP(game, "Ad/closeBtn");

    game.Away(20);
    // A return 20 seconds after the ad shows none; the one at 20 + 11 + 1 = 32 seconds does.
    EXPECT_EQ(game.Ad(), "");
    game.Wait(11);
    game.Away(1);
    EXPECT_EQ(game.Ad(), OpenAd);
}

TEST(OpenAds, NeverComeOverAnotherAd)
{
    Driver game = Launched({});
    MaxManager::instance->ShowRewardAds("Test", nullptr);
    game.Away(60);
    // No open ad may even be asked for while the rewarded one is up.
    EXPECT_TRUE(game.TakeEvents("Open_Request").empty());
    ASSERT_TRUE(WatchAd(game));
    game.Away(1);
    EXPECT_EQ(game.Ad(), OpenAd);
}

TEST(OpenAds, SpareThoseWhoAreFreeOfAdsOrShortOfMemory)
{
    // Two exemptions come from the save, the third from a device with 1536 MB of memory.
    const DriverOptions exempt[]{{.prefs = {{"GoldMembership", 1}}}, {.prefs = {{"VIP_MONTH_GRANTED", 1}}},
        {.prepare = [](Application&) { ThisDevice().systemMemoryMb = 1536; }}};
    for (const DriverOptions& options : exempt) {
        Driver game = Launched(options);
        game.Away(60);
        EXPECT_EQ(game.Ad(), "");
    }
}

} // namespace
} // namespace liftora
