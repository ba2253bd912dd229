/*
 * Plays the customer list through the gym's own buttons: switching trainee, the reward countdown
 * of finished customers, and claiming their rewards together. Customer reaches straight into the
 * saved records, which the tests compare with what taps, relaunches and time away leave there.
 */
#include "support/Gym.h"

#include "game/data/save/DataManager.h"
#include "game/gym/income/CharacterIdle.h"

namespace liftora {
namespace {

PlayerData& Customer(int position)
{
    return DataManager::PlayersAsset().At(position);
}

TEST(Customers, TheNewOneTrainsAndEarnsOnceConfirmed)
{
    Driver game = InGym({.fullyTrained = true, .lvBoss = 4, .isChampion = true});
    ASSERT_TAP(game, "charBtn");
    ASSERT_TAP(game, "ItemCustomer[1]/selectBtn");
    EXPECT_FALSE(game.CanTap("ItemCustomer[2]/selectBtn"));
    // Selecting a customer changes nothing yet; the current player moves on only with okBtn.
    EXPECT_EQ(DataManager::CurrentPlayer(), &Customer(0));
    ASSERT_TAP(game, "UICustomer/okBtn");
    game.Wait(2);

    EXPECT_EQ(DataManager::CurrentPlayer(), &Customer(1));
    EXPECT_EQ(game.Text("ItemExercises[0]/txtLevel"), "Lv 0");
    EXPECT_EQ(CharacterIdle::Instance->finalIncome, DataManager::ExercisesAsset().At(0).GetIncome());
    game.Kill();
    game.Relaunch();
    EnterGym(game);
    EXPECT_EQ(DataManager::CurrentPlayer()->index, 1);
}

TEST(Customers, AChampionsCountdownTakesTimeAwayButNothingFromAClockSetBack)
{
    Driver game = InGym({.customer = 2});
    Customer(0).timeCountCustomer = 300;
    game.Relaunch(100);
    EnterGym(game);
    // 100 s away takes 300 down to 200, and the few seconds spent entering the gym account for the
    // rest. Setting the clock back 5000 s must neither add time nor remove more than those
    // seconds.
    EXPECT_NEAR(Customer(0).timeCountCustomer, 197, 3);
    game.Relaunch(-5000);
    EnterGym(game);
    EXPECT_NEAR(Customer(0).timeCountCustomer, 196, 3);
}

TEST(Customers, ClaimAllPaysEveryReadyChampionOnce)
{
    Driver game = InGym({.customer = 2});
    game.Away(DataManager::GameConfig().timeCountRewardCustomer + 1);
    EXPECT_EQ(game.Count("notiCustumer"), 1);
    ASSERT_TAP(game, "charBtn");
    ASSERT_TAP(game, "claimAllBtn");
    game.Wait(2.5);
    const double incomes = Customer(0).totalIncome + Customer(1).totalIncome;
    // 100 is the coin held before the claim, so a champion paid twice would show here.
    EXPECT_DOUBLE_EQ(game.Coin(), 100 + incomes * DataManager::GameConfig().xIcomeRewardCustomer);
    EXPECT_EQ(game.Count("notiCustumer"), 0);

    ASSERT_TAP(game, "charBtn");
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("claimAllBtn"));
}

} // namespace
} // namespace liftora
