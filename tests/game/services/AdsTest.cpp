/*
 * Checks when banners, rewarded ads and interstitials appear and what they leave behind, with
 * house ads in the provider's place. The tests set the ads' failure switches or the remote values,
 * ask MaxManager or a button for an ad, and then look at the screen, the events and the rewards.
 */
#include "support/Gym.h"

#include "game/features/daily/DailyLoginManager.h"
#include "game/framework/ui/SafeArea.h"
#include "game/services/ads/MaxManager.h"
#include "providers/ads/HouseAds.h"

namespace liftora {
namespace {

DriverOptions WithInterstitials()
{
    return {.remoteJson = R"({"inter_unlock_level": 2, "inter_interval": 50, "openAds_ShowOnStart": false})"};
}

// Closing the ad is the test: the tap succeeds if an ad was there, and it also clears the screen
// for the next call.
bool ShowsInterstitial(Driver& game)
{
    MaxManager::instance->ShowInterstitialAds("UnlockNewEx");
    game.Frames(2);
    return bool(game.Tap("Ad/closeBtn"));
}

TEST(Ads, ALaunchEndsWithTheBannerUnderTheControlsUnlessAdsAreRemoved)
{
    Driver game = InGym();
    EXPECT_EQ(game.Count("Banner"), 1);
    EXPECT_FLOAT_EQ(SafeArea::Current->Owner().Rect().AnchorMin().y, SafeArea::BannerSpace());
    EXPECT_EQ(game.TakeEvents("ad_impression").size(), 1u);
    // A new safe area, as a turned or resized screen brings, leaves room for the banner still.
    ThisDevice().screenSize = {800, 1280};
    game.Frames(2);
    EXPECT_FLOAT_EQ(SafeArea::Current->Owner().Rect().AnchorMin().y, SafeArea::BannerSpace());

    game.Prefs().SetInt("GoldMembership", 1);
    game.Relaunch();
    EnterGym(game);
    EXPECT_EQ(game.Count("Banner"), 0);
}

TEST(Ads, ARewardRunsOnceAndOnlyForAnAdWatchedToItsEnd)
{
    Driver game = InGym();
    int rewards = 0;
    const auto show = [&] { MaxManager::instance->ShowRewardAds("Test", Action::Unowned([&rewards] { ++rewards; })); };
    show();
    // Still short of the ad's end, so closing it must bring no reward.
    game.Wait(4.5);
    EXPECT_FALSE(game.CanTap("settingBtn"));
    ASSERT_TAP(game, "Ad/closeBtn");
    EXPECT_EQ(rewards, 0);

    game.Frames(2);
    show();
    ASSERT_TRUE(WatchAd(game));
    // The provider reports the same reward a second time, and the callback must not run again.
    TheAds().On(AdFormat::Rewarded).rewardReceived({});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(DailyLoginManager::CurrentVideoRewardDone(), 1);
}

TEST(Ads, InterstitialsWaitForTheUnlockLevelAndKeepTheirDistance)
{
    {
        // Level 2, the unlock value itself, is not yet enough. This game ends with its block,
        // before the next one starts.
        Driver game = InGym({.level = 2}, WithInterstitials());
        EXPECT_FALSE(ShowsInterstitial(game));
    }
    Driver game = InGym({.level = 3}, WithInterstitials());
    TheAds().failsToDisplay = true;
    // A failed display neither counts as a success nor starts the interval, as the next attempt
    // shows at once.
    EXPECT_FALSE(ShowsInterstitial(game));
    EXPECT_TRUE(game.TakeEvents("Inter_Success").empty());

    TheAds().failsToDisplay = false;
    game.Frames(2);
    EXPECT_TRUE(ShowsInterstitial(game));
    EXPECT_EQ(game.TakeEvents("Inter_Success").size(), 1u);
    // The interval is 50 seconds: refused after 49, granted one second later.
    game.Wait(49);
    EXPECT_FALSE(ShowsInterstitial(game));
    game.Wait(1);
    EXPECT_TRUE(ShowsInterstitial(game));
}

TEST(Ads, LoadsGiveUpAfterFifteenFailuresAndThePlayerIsTold)
{
    // Set in prepare, so that the first load already fails.
    Driver game = InGym({}, {.prepare = [](Application&) { TheAds().failsToLoad = true; }});
    game.Wait(800);
    EXPECT_EQ(game.TakeEvents("Ads_Reward_Request_failed").size(), 15u);
    ASSERT_TAP(game, "adsDollar/adsBtn");
    game.Wait(0.3);
    EXPECT_EQ(game.Text("ToastMess"), "Video Reward is not ready to show");
    EXPECT_EQ(game.Coin(), 100);
}

} // namespace
} // namespace liftora
