/*
 * Plays the opening from a first launch through the fight, the comic and the gym, with the first
 * two switched on or off by remote settings. Other tests skip the comic, read it again, and replay
 * it from the settings of a running gym. What the player sees is checked through the driver, and
 * what was reported through the properties file in the data folder, so each check depends on the
 * steps tapped before it.
 */
#include "support/Fight.h"

#include "engine/storage/Files.h"
#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"
#include "game/gym/income/CharacterIdle.h"

namespace liftora {
namespace {

// Doubled braces become single ones in the format string, and a bool prints as a JSON literal:
// (true, false) gives {"ONOff_Strong_Beginning": true, "ONOff_Comic": false}. No preferences are
// passed.
Driver FirstLaunch(bool withFight, bool withComic)
{
    return Driver(
        {.remoteJson = fmt::format(R"({{"ONOff_Strong_Beginning": {}, "ONOff_Comic": {}}})", withFight, withComic)});
}

// Searches the raw text, so it depends on the value following the property name directly and
// without spaces. The file must exist, because the result of ReadFile is dereferenced unchecked.
bool WasReported(const Driver& game, std::string_view storyStep)
{
    const std::string line = fmt::format(R"("PROPERTY_STORY_STEP","value":"{}")", storyStep);
    return ReadFile(game.DataFolder() + "/properties.jsonl")->find(line) != std::string::npos;
}

TEST(Story, AFirstLaunchReachesTheGymUnderEverySettingOfTheSwitches)
{
    for (const bool withFight : {true, false}) {
        for (const bool withComic : {true, false}) {
            SCOPED_TRACE(fmt::format("fight {}, comic {}", withFight, withComic));
            Driver game = FirstLaunch(withFight, withComic);
            if (withFight) {
                ASSERT_TAP(game, "startFightBtn");
                EXPECT_EQ(game.Text("infoFightChar/txtName"), "Tylon");
                FightToResult(game);
                EXPECT_TRUE(game.Find("panelLose"));
                // The lost opening offers no button back, and the back key must not close the
                // panel either. Nothing more is tapped here, so the story has to move on by
                // itself.
                EXPECT_FALSE(game.Find("loseBackBtn"));
                game.Back();
                game.Wait(0.5);
                EXPECT_TRUE(game.Find("panelLose")) << "the back key must not end the opening";
            }
            if (withComic) {
                ASSERT_TRUE(game.WaitForScene("StoryTelling"));
                ASSERT_TAP(game, "tapBtn");
                ASSERT_TAP(game, "tapBtn");
                ASSERT_TAP(game, "startGameBtn");
            }
            ASSERT_TRUE(game.WaitForScene("1_Main_UI"));
            game.Wait(3);
            // From here the expectations are the same for all four combinations: skipping a part
            // must not change the coins or the level that the player starts with.
            EXPECT_FALSE(*DataManager::isFirstStoryTelling);
            EXPECT_EQ(DataManager::UserData()->coin, 100);
            EXPECT_EQ(DataManager::PlayerLevelCampaign(), 0);
            // A step has to be reported if its part was played and be absent if it was switched
            // off.
            EXPECT_EQ(WasReported(game, "0.02"), withFight);
            EXPECT_EQ(WasReported(game, "3.04"), withComic);
        }
    }
}

TEST(Story, TheOpeningFightIsLostHoweverFastThePlayerTaps)
{
    // The result must not depend on the tapping rhythm, so the same fight is run to the knockout
    // with three different ones.
    for (const int framesPerTap : {0, 2, 30}) {
        Driver game = FirstLaunch(true, true);
        ASSERT_TAP(game, "startFightBtn");
        ASSERT_TRUE(game.WaitFor("fightButton"));
        FightToKnockout(game, framesPerTap);
        EXPECT_TRUE(game.Find("objYouLose")) << framesPerTap;
    }
}

TEST(Story, SkipJumpsToTheFinishedLastPageAndARereadingIsNotReported)
{
    Driver game = FirstLaunch(false, true);
    ASSERT_TRUE(game.WaitForScene("StoryTelling"));
    game.Wait(3);
    ASSERT_TAP(game, "skipBtn");
    // Skipping shows the frames of the last page all at once instead of letting them appear in
    // turn.
    EXPECT_EQ(game.Count("PageStory/frame"), 5);
    EXPECT_TRUE(WasReported(game, "3.05"));

    ASSERT_TAP(game, "watchAgainBtn");
    ASSERT_TRUE(game.WaitFor("tapBtn"));
    // The second reading starts over with a single page, and the button that leaves the comic is
    // not there yet.
    EXPECT_EQ(game.Count("PageStory"), 1);
    EXPECT_FALSE(game.Find("startGameBtn"));
    // The skip jumped over this step in the first reading, so an entry for it could only come from
    // the second.
    EXPECT_FALSE(WasReported(game, "1.02"));
}

TEST(Story, AReplayKeepsTheRegisterAndDoesNotPayTheTimeAwayAgain)
{
    // The income-speed upgrade runs the gym's clock fast, and the comic must not inherit it.
    Driver game = InGym({.level = 5, .secondsAway = 3600}, {.prefs = {{"KEY_INCOME_SPEED_BONUS_LEVEL", 10}}});
    ASSERT_TAP(game, "UiOffline/closeBtn");
    ASSERT_TAP(game, "UIDailyLogin/claimBtn");
    game.Wait(10);
    game.Back(); // The daily login, which follows the offline earnings.
    const float gymScale = Time::Scale();
    // If the gym ran at normal speed, the check for a scale of 1 in the comic would prove nothing.
    ASSERT_GT(gymScale, 1);
    // Posted after gymScale was read, so that value is the speed without the booster and the one
    // expected on return.
    PostEvent(EventID::OnUseBooster, MessengerBooster{TypeBooster::Speed, true});
    ASSERT_TAP(game, "settingBtn");
    ASSERT_TAP(game, "storyBtn");
    // Integer division drops an unfinished deposit: 7 taps count as 2.
    const int deposits = game.Prefs().GetInt("KEY_CURRENT_TAP_COUNT") / 3;
    ASSERT_TRUE(game.WaitForScene("StoryTelling"));
    game.Wait(3);
    EXPECT_EQ(Time::Scale(), 1);
    // Read during the comic, so that only what is paid after the return counts as a difference.
    const double before = DataManager::UserData()->coin;

    ASSERT_TAP(game, "skipBtn");
    ASSERT_TAP(game, "startGameBtn");
    EnterGym(game);
    game.Wait(3);
    EXPECT_FALSE(game.Find("UiOffline"));
    EXPECT_EQ(Time::Scale(), gymScale) << "the booster must not outlive its countdown";
    // The taps counted before the comic must amount to at least two deposits, that is six taps, or
    // the test stops here.
    ASSERT_GE(deposits, 2);
    ASSERT_TAP(game, "DollarDeposit");
    game.Wait(3);
    // The sum is exact. With a total income of 50 the deposit adds 100 + 150 = 250, and a second
    // payment for the hour away would break the equality.
    EXPECT_EQ(DataManager::UserData()->coin, before + 100 + 3 * DataManager::CurrentPlayer()->totalIncome);
}

} // namespace
} // namespace liftora
