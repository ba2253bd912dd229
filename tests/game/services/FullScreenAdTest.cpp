/*
 * Checks that a full-screen ad freezes the game beneath it: clocks, texts, sound and touches.
 * Picture turns the game's visible state into a string, and a helper compares two of them across a
 * whole ad. The later tests queue raw input, because their finger has to stay down while an ad
 * opens over it.
 */
#include "support/Fight.h"

#include "engine/device/AudioOutput.h"
#include "engine/device/Device.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "game/data/save/DataManager.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/services/ads/MaxManager.h"
#include "providers/ads/HouseAds.h"

namespace liftora {
namespace {

/// Remembers whether the sound has been held.
struct Loudspeaker final : AudioOutput {
    Voice Start(const std::string&, float, bool) override { return ++voices; }
    void Stop(Voice) override { }
    void SetPaused(Voice, bool) override { }
    void SetVolume(Voice, float) override { }
    // The one call that is remembered: pausing everything at once, as the game does around an ad.
    void SetAllPaused(bool paused) override { isHeld = paused; }

    Voice voices = 0;
    bool isHeld = false;
};

/// Whatever the game shows and where, but the ad, with both of its clocks.
std::string Picture(const Driver& game)
{
    // Both clocks are part of the picture, so time running on beneath an ad shows even when no
    // text has moved.
    std::string picture
        = fmt::format("game {} real {}\n", Time::Elapsed(TimeBase::Game), Time::Elapsed(TimeBase::Real));
    for (const Driver::Seen& seen : game.Texts()) {
        // The countdown belongs to the ad and keeps changing, which would make any two pictures
        // differ.
        if (!seen.target.starts_with("AdCountdown/"))
            picture += fmt::format("{} \"{}\" at {} {}\n", seen.target, seen.text, seen.rect.min.x, seen.rect.min.y);
    }
    return picture;
}

/// Watches the ad to its end and checks that nothing of the game moved meanwhile.
void ExpectTheGameToStandStillBeneathTheAd(Driver& game)
{
    ASSERT_NE(game.Ad(), "");
    const std::string before = Picture(game);
    const std::optional<std::string> countdown = game.Text("Ad/countdown");
    const int faults = game.Faults();
    // Waits a second longer than the ad lasts, so that it can be closed as watched to its end.
    game.Wait(HouseAds::RewardSeconds + 1);
    EXPECT_EQ(Picture(game), before);
    EXPECT_NE(game.Text("Ad/countdown"), countdown) << "the ad's own countdown runs on";
    ASSERT_TAP(game, "Ad/closeBtn");
    EXPECT_EQ(game.Faults(), faults);
}

TEST(FullScreenAds, HoldAFightBeneathThemUntilTheyClose)
{
    // Quiet, but for the app-open ad on coming back.
    Driver game = InGym({.level = 3}, {.remoteJson = R"({"openAds_ShowOnStart": false, "openAds_interval": 30,
        "inter_unlock_level": 9999, "offer_unlock_exercise": 9999, "KEY_REMOTE_POPUP_UNLOCK_EXERCISE": false,
        "KEY_REMOTE_POPUP_QUIZ": false, "KEY_REMOTE_POPUP_RATE": false})"});
    StartFight(game);
    // Brings the fight into full swing, so that there is movement for the ad to hold.
    for (int tap = 0; tap < 20; ++tap) {
        game.Tap("fightButton");
        game.Frames(10);
    }
    // Sixty seconds away exceed the interval of 30 set above, so coming back opens the app-open
    // ad.
    game.Away(60);
    ASSERT_EQ(game.Ad(), "APPOPEN");
    ExpectTheGameToStandStillBeneathTheAd(game);
    const std::string after = Picture(game);
    game.Wait(3);
    EXPECT_NE(Picture(game), after) << "the fight goes on once the ad has closed";
}

TEST(FullScreenAds, HoldTheGymIncomeBoostersAndSoundBeneathThem)
{
    auto speaker = std::make_shared<Loudspeaker>();
    // The speaker is shared with the application, so the test can still read it while the game
    // uses it.
    Driver game = InGym(
        {.level = 2}, {.prepare = [speaker](Application& application) { application.Provide<AudioOutput>(speaker); }});
    ASSERT_TRUE(game.WaitFor("ItemRewardAds", 40));
    ASSERT_TAP(game, "ItemRewardAds");
    // The hold reaches the speaker with the next frame, and so does its release further down.
    game.Frames(1);
    EXPECT_TRUE(speaker->isHeld);
    ExpectTheGameToStandStillBeneathTheAd(game);
    game.Frames(1);
    EXPECT_FALSE(speaker->isHeld);
    const std::string after = Picture(game);
    // Time for the offer to finish the flight that the ad interrupted. The booster is granted at
    // its end.
    game.Wait(3);
    EXPECT_TRUE(*CharacterIdle::isX2Speed) << "the offer flew on and was granted";
    EXPECT_NE(Picture(game), after);
}

TEST(FullScreenAds, EndAHoldOnAGreenPriceThatTheyInterrupt)
{
    // With this much money the hold cannot stop for want of dollars, so an end to the buying is
    // the ad's doing.
    Driver game = InGym({.level = 2, .coin = 1e12});
    const ExerciseData& exercise = *DataManager::CurrentPlayer()->ListExercise().at(0);
    ASSERT_TRUE(game.WaitFor("ItemExercises[0]/btnUpgrade"));
    const auto buttons = game.Buttons();
    const auto price = std::ranges::find_if(
        buttons, [](const Driver::Seen& seen) { return seen.target.find("btnUpgrade") != seen.target.npos; });
    ASSERT_NE(price, buttons.end());
    // Positions on the screen count upwards and touches count downwards, so y is mirrored: on a
    // screen 1280 high, a button at 300 is touched at 980.
    const Vec2 finger(price->rect.Center().x, float(ThisDevice().screenSize.y) - price->rect.Center().y);

    const int start = exercise.level;
    Input::QueuePress(finger);
    game.Wait(1);
    // Noted just before the ad opens, with no frame between, so even one purchase beneath it would
    // show.
    const int bought = exercise.level;
    EXPECT_GT(bought, start) << "a hold buys";
    // The ad takes the screen from under the finger, which lifts only later.
    MaxManager::instance->ShowRewardAds("Test", nullptr);
    game.Wait(2);
    // The finger lifts while the ad is still open. That release must not buy either, though at
    // other times letting go does.
    Input::QueueRelease(finger);
    ASSERT_TRUE(WatchAd(game));
    game.Wait(2);
    EXPECT_EQ(exercise.level, bought);
    EXPECT_EQ(game.Faults(), 0);

    // The interrupted hold must leave nothing behind that blocks a new one.
    ASSERT_TRUE(game.Hold("ItemExercises[0]/btnUpgrade", 1));
    EXPECT_GT(exercise.level, bought) << "the next hold buys again";
}

/// The touch under way when the ad takes the screen is over: the finger that goes on moving beneath the ad neither
/// drags the exercises' list nor taps the gym.
TEST(FullScreenAds, EndTheTouchUnderWayWhenTheyTakeTheScreen)
{
    Driver game = InGym({.level = 2, .coin = 1e12});
    ASSERT_TRUE(game.WaitFor("ItemExercises[0]/btnUpgrade"));
    const Object& item = *game.Find("ItemExercises[0]");
    auto& list = *item.FindInParents<ScrollView>();
    // The list needs room to scroll, or an unchanged offset would prove nothing.
    ASSERT_GT(list.MaxOffset(), 100);
    const auto buttons = game.Buttons();
    const auto price = std::ranges::find_if(
        buttons, [](const Driver::Seen& seen) { return seen.target.find("btnUpgrade") != seen.target.npos; });
    ASSERT_NE(price, buttons.end());
    const Vec2 finger(price->rect.Center().x, float(ThisDevice().screenSize.y) - price->rect.Center().y);
    const ExerciseData& exercise = *DataManager::CurrentPlayer()->ListExercise().at(0);

    Input::QueuePress(finger);
    // The press must have reached the game before the ad opens, so that there is a touch to end.
    game.Frames(1);
    MaxManager::instance->ShowRewardAds("Test", nullptr);
    game.Frames(1);
    const float offset = list.Offset();
    const int level = exercise.level;
    for (int step = 1; step <= 20; ++step) {
        // Twenty steps of 15 take the finger 300 along, far enough to drag the list. The release
        // follows at the same point.
        Input::QueueMove(finger + Vec2(0, 15.0f * float(step)));
        game.Frames(1);
    }
    Input::QueueRelease(finger + Vec2(0, 300));
    game.Frames(2);
    EXPECT_EQ(list.Offset(), offset);
    ASSERT_TRUE(WatchAd(game));
    game.Wait(1);
    // Checked again after the ad has closed, in case the movement was merely put off until then.
    EXPECT_EQ(list.Offset(), offset);
    EXPECT_EQ(exercise.level, level);
}

} // namespace
} // namespace liftora
