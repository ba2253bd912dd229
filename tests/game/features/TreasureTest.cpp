/*
 * Opens treasure boxes by each route, free, for an ad and in packs of ten, and checks that boxes
 * and equipment pieces stay in balance. Since the drawn items are random, the tests compare the
 * sum of all pieces, at five for each box. The back key, relaunches and kills are put between
 * taking a box and claiming its pieces, because there a box could be lost or paid twice. After a
 * relaunch the gym must be entered again before the managers are asked.
 */
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "support/Gym.h"

#include <numeric>

namespace liftora {
namespace {

using Treasure = TreasureBoxManager;

Driver WithTreasure(std::map<std::string, Preferences::Value> prefs = {})
{
    DriverOptions options;
    options.prefs = std::move(prefs);
    return InGym({.customer = 1, .level = 9}, options);
}

// Sums over all types and items, so the result doesn't depend on what was drawn. It needs a living
// EquipmentManager, so the gym has to be loaded.
int AllPieces()
{
    int pieces = 0;
    for (const EquipmentType type : EquipmentTypes) {
        const std::vector<int>& list = *EquipmentManager::Instance->GetCurrentPieceDataByType(type);
        pieces += std::accumulate(list.begin(), list.end(), 0);
    }
    return pieces;
}

TEST(Treasure, TheFreeBoxComesFirstAndThenAdBoxesAfterTheirCooldown)
{
    // One ad box is left for the day, which is why the count reads (0/3) after a single ad.
    Driver game = WithTreasure({{"KEY_CURRENT_ADS_DAILY", 1}});
    ASSERT_TAP(game, "treasureBtn");
    ASSERT_TAP(game, "UIDailyTreasureBox/freeBtn");
    ASSERT_TAP(game, "UIDailyTreasureBox/claimBtn");
    EXPECT_EQ(AllPieces(), 5);
    game.Frames(2);
    EXPECT_EQ(game.Text("UIDailyTreasureBox/timeTxt"), "29 : 59");
    ASSERT_TAP(game, "UIDailyTreasureBox/adsBtn");
    // While the countdown runs, the button answers with a toast and starts no ad.
    EXPECT_EQ(game.Text("ToastMess"), "Comeback Later");

    game.Relaunch();
    EnterGym(game);
    // The half hour goes on across the relaunch: 1800 seconds less what the restart used, with
    // 1785 to 1805 accepted.
    EXPECT_NEAR(Treasure::Instance->countdownTime, 1795, 10);
    // This is longer than what remains, so the remainder must stop at zero and not turn negative.
    game.Away(1800);
    game.Frames(2);
    EXPECT_EQ(Treasure::RemainCountdownTime(), 0);

    ASSERT_TAP(game, "treasureBtn");
    ASSERT_TAP(game, "UITreasureBox/adsBtn");
    ASSERT_TAP(game, "UIDailyTreasureBox/adsBtn");
    ASSERT_TRUE(WatchAd(game));
    ASSERT_TAP(game, "UIDailyTreasureBox/claimBtn");
    EXPECT_EQ(AllPieces(), 10);
    EXPECT_EQ(game.Text("UIDailyTreasureBox/countTxt"), "(0/3)");
    // With no ad box left for the day there is nothing to wait for: no new countdown starts and
    // the badge stays off.
    EXPECT_EQ(game.Text("UIDailyTreasureBox/timeTxt"), "00:00");
    EXPECT_FALSE(game.Find("treasureBoxNoti"));

    // 25 hours reach the next day whatever time the test starts, and that restores the free box
    // and the three ads.
    game.Relaunch(25 * 3600);
    EnterGym(game);
    EXPECT_TRUE(Treasure::IsFreeTreasureBox());
    EXPECT_EQ(Treasure::CurrentAdsDaily(), 3);
}

TEST(Treasure, TheBackKeySpendsTheBoxOnlyOnceItsCardIsRevealed)
{
    Driver game = WithTreasure();
    // The order matters: the first pass leaves before the card is revealed and must keep the free
    // box, since the second pass opens that same box and stays until the reveal.
    for (const bool revealed : {false, true}) {
        ASSERT_TAP(game, "treasureBtn");
        ASSERT_TAP(game, "UIDailyTreasureBox/freeBtn");
        game.Wait(revealed ? 7 : 3);
        game.Back();
        game.Wait(5);
        EXPECT_FALSE(game.Find("UIDailyTreasureBox"));
        EXPECT_EQ(Treasure::IsFreeTreasureBox(), !revealed);
        EXPECT_EQ(AllPieces(), revealed ? 5 : 0);
    }
    EXPECT_TRUE(game.Find("equipmentNoti"));
}

TEST(Treasure, OpensTenAtATimeAndTheBackKeyWaitsForTheCards)
{
    // The free box is marked as used, so the button leads to the stored boxes. Buying adds ten: 15
    // + 10 = 25.
    Driver game = WithTreasure({{"KEY_IS_FREE_TREASURE_BOX", 0}, {"KEY_CURRENT_TREASURE_BOX", 15}});
    ASSERT_TAP(game, "treasureBtn");
    ASSERT_TAP(game, "UITreasureBox/buyBtn");
    EXPECT_EQ(game.Text("countTreasureOnOpenPopupTxt"), "OPEN (25/10)");
    ASSERT_TAP(game, "openOnOpenPopupBtn");
    // Pressed while the pack is being opened, the key must not close the popup. The button for the
    // next pack still has to appear, with 25 - 10 = 15 boxes left.
    game.Back();
    ASSERT_TRUE(game.WaitFor("UIRandomTreasureBox/openBtn"));
    EXPECT_EQ(game.Text("UIRandomTreasureBox/countTxt"), "OPEN (15/10)");
    ASSERT_TAP(game, "UIRandomTreasureBox/openBtn");
    ASSERT_TRUE(game.WaitFor("UIRandomTreasureBox/claimBtn"));
    // The second pack brought 15 down to 5, too few for another ten.
    EXPECT_FALSE(Treasure::TakePack());

    game.Back();
    game.Back();
    game.Wait(3);
    EXPECT_FALSE(game.Find("UIRandomTreasureBox"));
    game.Kill();
    game.Relaunch();
    EnterGym(game);
    // Twenty opened boxes at five pieces make 100, though the claim button was never tapped and
    // the process was killed.
    EXPECT_EQ(AllPieces(), 100);
    EXPECT_EQ(Treasure::CurrentTreasureBox(), 5);
}

TEST(Treasure, AKillKeepsEitherTheBoxesOrTheirPieces)
{
    Driver game = WithTreasure({{"KEY_CURRENT_TREASURE_BOX", 10}});
    const auto restart = [&] {
        game.Kill();
        game.Relaunch();
        EnterGym(game);
    };
    ASSERT_TAP(game, "treasureBtn");
    ASSERT_TAP(game, "UIDailyTreasureBox/freeBtn");
    // The kill comes once the card can be claimed but before it is, so the pieces must already be
    // saved by then.
    ASSERT_TRUE(game.WaitFor("UIDailyTreasureBox/claimBtn"));
    restart();
    EXPECT_EQ(AllPieces(), 5);
    EXPECT_FALSE(Treasure::IsFreeTreasureBox());

    ASSERT_TAP(game, "treasureBtn");
    ASSERT_TAP(game, "openOnBuyPopupBtn");
    game.Wait(2);
    EXPECT_FALSE(game.Find("EquipmentPiece/iconImg")) << "they are still spinning";
    restart();
    // 5 from the free box and 10 * 5 from the pack. The pack was killed in mid-spin, so its pieces
    // have to be saved together with the spending of the boxes, not when the cards are shown.
    EXPECT_EQ(AllPieces(), 55);
    EXPECT_EQ(Treasure::CurrentTreasureBox(), 0);
}

TEST(Treasure, NeverDrawsAFinishedItemWhileItsTypeHasAnother)
{
    // Level 10 counts as finished. Only the shoes with id 3 can still grow, while all the hats are
    // finished and the draw falls back to id 0.
    const Driver game = WithTreasure({{"KEY_LIST_CURRENT_SHOES_LEVEL", "[10,10,10,9,10,10,10,10,10,10]"},
        {"KEY_LIST_CURRENT_HAT_LEVEL", "[10,10,10,10,10,10,10,10,10,10]"}});
    std::map<EquipmentType, std::set<int>> drawn;
    // Type and item are both random, so it takes many draws for all ten clothes to turn up. A type
    // that was never drawn would leave an empty set and fail below.
    for (int draw = 0; draw < 500; ++draw) {
        const int id = Treasure::Instance->RandomReward().id;
        drawn[Treasure::Instance->randomRewardType].insert(id);
    }
    EXPECT_EQ(drawn[EquipmentType::Shoes], std::set{3});
    EXPECT_EQ(drawn[EquipmentType::Hat], std::set{0});
    EXPECT_EQ(drawn[EquipmentType::Clothes].size(), 10u);
}

} // namespace
} // namespace liftora
