/*
 * Checks the leaderboard from naming the player to being paid for a finished season. Enrol opens
 * the board for the first time, and ReopenWith puts a chosen total on it, after which the tests
 * read the place from the screen, from the row list or from the manager. Most run a single game,
 * while the last one starts a backend server, fills it with scores and lets two separate players
 * meet there.
 */
#include "game/features/leaderboard/LabelLeaderBoard.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/features/leaderboard/SeasonReward.h"
#include "game/framework/ui/BaseBox.h"
#include "providers/backend/Backend.h"
#include "providers/backend/BackendServer.h"
#include "scenes/leaderboard/LeaderboardScreens.h"
#include "support/Gym.h"

namespace liftora {
namespace {

using Manager = LeaderBoardManager;

constexpr double Week = 7 * 86'400.0;

/// Opens the board for the first time, under this name.
void Enrol(Driver& game, const std::string& name)
{
    game.Wait(1);
    ASSERT_TAP(game, "UIMainScreen/leaderBoardBtn");
    ASSERT_TAP(game, "UISetPlayerName/inputName");
    game.Type(name);
    ASSERT_TAP(game, "UISetPlayerName/okBtn");
    game.Wait(1);
}

/// Leaves the board and opens it again with this season total.
void ReopenWith(Driver& game, float total)
{
    game.Back();
    // The session's own sum is cleared so that the board has just the given total to rank.
    Manager::Instance->totalDollarEarnedThisSession = 0;
    Manager::TotalDollarEarnedInSeasons.Set(total);
    ASSERT_TAP(game, "UIMainScreen/leaderBoardBtn");
    game.Wait(1);
}

TEST(Leaderboard, PlacesTakeTheirSuffixes)
{
    std::string places;
    // 11, 12, 13 and 111 end in 1, 2 or 3 and still take "th", which a rule on the last digit
    // alone would get wrong.
    for (const int place : {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 111})
        places += Ordinal(place) + ' ';
    EXPECT_EQ(places, "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 101st 111th ");
}

TEST(Leaderboard, OnlyANameOfThreeToFifteenIsTakenByOkOrDone)
{
    Driver game = InGym();
    ASSERT_TAP(game, "UIMainScreen/leaderBoardBtn");
    const std::string given = game.Prefs().GetString("PLAYER_NAME");
    // These have 2 characters, 16 characters, and 8 emoji that take 16 UTF-16 units. Counting the
    // emoji as 8 would let the last one through. The popup is not reopened between rounds, so it
    // has to stay up after each refusal.
    for (const char* name : {"ab", "sixteen letters!", "😀😀😀😀😀😀😀😀"}) {
        ASSERT_TAP(game, "UISetPlayerName/inputName");
        game.Type(name);
        game.Submit();
        ASSERT_TAP(game, "UISetPlayerName/closeBtn");
        EXPECT_EQ(game.Prefs().GetString("PLAYER_NAME"), given);
    }
    EXPECT_EQ(game.Text("ToastMess"), "Please ensure that your name has between 3 and 15 characters.");

    ASSERT_TAP(game, "UISetPlayerName/inputName");
    // Exactly 15 characters, the longest name allowed, and its tags must appear as plain text.
    game.Type("<size=900>Jo<b>");
    ASSERT_TAP(game, "UISetPlayerName/okBtn");
    game.Wait(1);
    EXPECT_FALSE(game.Find("UISetPlayerName"));
    EXPECT_EQ(game.Text("itemMainUser/nameTxt"), "<size=900>Jo<b>");
}

TEST(Leaderboard, ASmallBoardIsReplacedByASubstituteAndCountsDownInAnyZone)
{
    DriverOptions options; // Monday 09:00, which is still Sunday 20:00 in UTC.
    options.zoneOffset = TimeSpan::FromHours(13);
    Driver game = InGym({}, options);
    Enrol(game, "Joe");
    EXPECT_EQ(game.Text("itemMainUser/rankTxt"), "20");
    // At 20:00 on Sunday in UTC, four hours remain until midnight there. A moment later the text
    // starts with 03:59, whatever the local zone says.
    EXPECT_TRUE(game.Text("timeCountdownTxt").value().starts_with("Time left 03:59:"));

    // With no name templates left, the substitute rows fall back to "PLAYER".
    Manager::Instance->lsNameTemplate.clear();
    ReopenWith(game, 600'000);
    const std::vector<ItemUserData>& rows = *LabelLeaderBoard::lsSmartList;
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &ItemUserData::dollar));
    EXPECT_EQ(rows[0].playerName, "Joe");
    EXPECT_EQ(rows[1].playerName, "PLAYER");
    EXPECT_TRUE(game.Find("itemMainUser/firstNumber"));
    ASSERT_TAP(game, "UILeaderBoard/rewardBtn");
    EXPECT_EQ(game.Text("rankUserTxt"), "1st");
    EXPECT_EQ(game.Text("rewardRank3Txt"), "3333");
}

TEST(Leaderboard, ASeasonPaysItsGoldOnceHoweverItsPopupIsLeft)
{
    Driver game = InGym();
    // Stores a season total, stays away, then stores the rank before the gym is entered, so that
    // both are in place when the reward is decided. Other popups that came up are closed before
    // looking for the reward. Returns whether it opened.
    const auto nextSeason = [&](int storedRank, double secondsAway = Week) {
        game.Prefs().SetFloat("TOTAL_DOLLAR_EARNED_IN_SEASONS", 5000);
        game.Relaunch(secondsAway);
        game.Prefs().SetInt("CURRENT_RANK_LEADER_BOARD", storedRank);
        EnterGym(game);
        game.Wait(5);
        for (const char* popup : {"UIDailyLogin", "UiOffline"}) {
            if (Object* other = game.Find(popup))
                other->Require<BaseBox>().Close();
        }
        return game.Find("UILeaderBoardReward") != nullptr;
    };
    EXPECT_FALSE(nextSeason(1)) << "the board was never opened";
    EXPECT_EQ(Manager::TotalDollarEarnedInSeasons(), 0);
    Manager::IsFirstTimeOpenLeaderBoard.Set(false);

    ASSERT_TRUE(nextSeason(2));
    ASSERT_TAP(game, "UILeaderBoardReward/closeBtn");
    EXPECT_EQ(Manager::TotalGold(), 5000);
    EXPECT_TRUE(Manager::IsSecondRankLastSeasons());
    EXPECT_FALSE(nextSeason(2, 0));

    ASSERT_TRUE(nextSeason(0));
    game.Back();
    // A stored rank of 0 adds 99 to the 5000 paid for second place, and the second rank flag goes
    // out with the new season.
    EXPECT_EQ(Manager::TotalGold(), 5099);
    EXPECT_FALSE(Manager::IsSecondRankLastSeasons());

    ASSERT_TRUE(nextSeason(20'000));
    // The popup is neither closed nor backed out of here. The gold must be there after the
    // relaunch all the same: 5099 and 1 make 5100.
    game.Relaunch();
    EXPECT_EQ(Manager::TotalGold(), 5100);

    EnterGym(game);
    EXPECT_TRUE(game.Find("tagNotiExchangeGold"));
    ASSERT_TAP(game, "shopBtn");
    ASSERT_TAP(game, "exchangeDollarBtn");
    game.Wait(5);
    EXPECT_EQ(Manager::TotalGold(), 0);
    EXPECT_GT(Manager::Instance->totalDollarEarnedThisSession, 5100);
}

TEST(Leaderboard, TwoGamesMeetOnAFilledServer)
{
    struct : Clock {
        // The backend's time stands still, however long the games below wait.
        DateTime Utc() const override { return {2026, 3, 2, 9, 0, 0}; }
        TimeSpan ZoneOffset(DateTime) const override { return {}; }
    } clock;
    Backend backend("", clock, secrets::Cost::Cheap);
    const BackendServer server(backend, {});
    DriverOptions options;
    options.providers.backendUrl = server.Url();
    {
        DriverOptions tool = options;
        tool.launch = [](Application& application) {
            LaunchFillerScene(application, {"filler", "example.org", "123456"});
        };
        Driver filler(tool);
        LoginClone& batches = *Scenes::Find<LoginClone>();
        batches.OnButton();
        ASSERT_TRUE(filler.WaitUntil([&] { return !batches.IsBusy(); }, 600));
        EXPECT_EQ(batches.Scored(), 100);
        batches.OnbtnLogginAndPvPScore();
        ASSERT_TRUE(filler.WaitUntil([&] { return !batches.IsBusy(); }, 1600));
        EXPECT_EQ(batches.Scored(), 200);
    }

    // Declared outside the block so that the folder outlives the game using it. The second game
    // does not share it and is therefore another player.
    const TemporaryFolder firstFolder;
    {
        DriverOptions first = options;
        first.dataFolder = firstFolder.Path();
        Driver game = InGym({}, first);
        Enrol(game, "Twin");
        ReopenWith(game, 1000);
        EXPECT_EQ(game.Text("itemMainUser/rankTxt"), "101");
        EXPECT_EQ(LabelLeaderBoard::lsSmartList->size(), 100u);
        EXPECT_GE(LabelLeaderBoard::lsSmartList->back().dollar, 20e6);
        EXPECT_LT(LabelLeaderBoard::lsSmartList->front().dollar, 40e6);

        game.Relaunch();
        EnterGym(game);
        // The board is not opened again before Quit, so this sum has to reach the server on
        // leaving for the second game to see $ 50M.
        Manager::Instance->totalDollarEarnedThisSession = 50e6;
        game.Quit();
    }

    Driver game = InGym({}, options);
    Enrol(game, "Twin");
    EXPECT_EQ(game.Text("scroller/nameTxt"), "Twin");
    EXPECT_EQ(game.Text("scroller/dollarTxt"), "$ 50M");
    // The first Twin and the hundred rows above 20M already make 101 players ahead, so this 101
    // means a place below the rows shown and not an exact one.
    EXPECT_EQ(Manager::CurrentRankLeaderBoard(), 101) << "a namesake is not the player";
    // 45M lies between the best filler, under 40M, and the first Twin at 50M, hence place 2.
    ReopenWith(game, 45e6);
    EXPECT_TRUE(game.Find("itemMainUser/secondNumber"));
    EXPECT_EQ(Manager::CurrentRankLeaderBoard(), 2);
}

} // namespace
} // namespace liftora
