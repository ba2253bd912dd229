/*
 * Follows money from the trainee's ticks to the wallet. Ticks normally fill deposits in the
 * register, which pay when tapped; with the register off they pay the wallet directly, and
 * ClaimMoney credits other sources after a flight. The helpers count ticks through the stored
 * CurrentTapCount, so tests wait for exact counts instead of fixed times. Relaunches check what is
 * saved and what entering the gym pays.
 */
#include "support/Gym.h"

#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/data/save/SaveDocument.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/flow/SceneController.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/income/DollarDeposit.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/gym/income/EffectManager.h"

#include <climits>

namespace liftora {
namespace {

using Register = DollarRegisterManager;

// A touch here lands on no part of the interface, so it counts as a tap on the gym.
constexpr Vec2 OnTheFloor{400, 420};

DriverOptions WithoutRegister()
{
    return {.remoteJson = R"({"KEY_REMOTE_NEW_LOGIC_IDLE_INCOME": false, "openAds_ShowOnStart": false})"};
}

/// Frames from one tick to the next, with `eachFrame` called on the way.
int FramesPerTick(
    Driver& game, const std::function<void()>& eachFrame = [] {})
{
    // The first round only runs up to the next tick, as it may begin in the middle of one; the
    // second measures a whole interval. The limit of 1000 frames ends the loop if the ticks stop.
    int frames = 0;
    for (int round = 0; round < 2; ++round) {
        const int count = Register::CurrentTapCount();
        for (frames = 0; Register::CurrentTapCount() == count && frames < 1000; ++frames) {
            eachFrame();
            game.Frames(1);
        }
    }
    return frames;
}

std::vector<double> Deposits()
{
    std::vector<double> values;
    for (const Ref<DollarDeposit>& deposit : Register::Instance->listDollarDeposit)
        values.push_back(deposit->currentValue);
    return values;
}

void WaitForCount(Driver& game, int count)
{
    // The count must be met exactly. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_TRUE(game.WaitUntil([count] { return Register::CurrentTapCount() == count; }, 60));
}

TEST(Trainee, TicksOnRealTimeAndFasterWhileTapped)
{
    Driver game = InGym();
    EXPECT_NEAR(FramesPerTick(game), 91, 1);

    game.Touch(OnTheFloor);
    EXPECT_EQ(Time::Scale(), 3);
    // Posting a tap every frame keeps the faster pace up. A tick then takes 42 frames against
    // about 91, so time scale 3 does not make it three times as fast.
    EXPECT_EQ(FramesPerTick(game, [] { PostEvent(EventID::OnTapScreen); }), 42);
    game.Wait(1.1);
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_TAP(game, "ItemExercises[0]");
    EXPECT_EQ(Time::Scale(), 1) << "a touch on the interface is not a tap on the gym";
}

TEST(Trainee, LeavesItsTapBehindWithTheGym)
{
    Driver game = InGym();
    game.Touch(OnTheFloor);
    // The time scale is global, so a tap still in force would otherwise speed up the newly loaded
    // gym.
    Scenes::Load(AllSceneName::Gym);
    game.Frames(3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Trainee, DoubleIncomeLeavesTheStoredDollarBonusAlone)
{
    Driver game = InGym({.level = 3}, {.prefs = {{"KEY_COIN_INCOME_BONUS_LEVEL", 5}}});
    const double income = DataManager::CurrentPlayer()->totalIncome;
    PostEvent(EventID::OnUseBooster, MessengerBooster{TypeBooster::Income, true});
    game.Wait(2);
    // The total factor is 2.1, the booster's doubling together with the stored bonus: an income of
    // 100 would become 210.
    EXPECT_NEAR(CharacterIdle::Instance->finalIncome, income * 2.1, 1e-4);
}

TEST(Wallet, IsPaidDirectlyWithTheRegisterOff)
{
    Driver game = InGym({}, WithoutRegister());
    EXPECT_EQ(game.Count("dollarRegister"), 0);
    EXPECT_EQ(game.Text("CoinManager/txtCoin"), "100");
    // Stops at the first payment, so that exactly one tick's income has been added.
    ASSERT_TRUE(game.WaitUntil([&game] { return game.Coin() > 100; }));
    EXPECT_EQ(game.Coin(), 100 + DataManager::CurrentPlayer()->totalIncome);
}

TEST(Wallet, CreditsMoneyInFlightExactlyOnceWhateverBecomesOfIt)
{
    // Each mishap strikes while the money is still flying. The unloading comes last because it
    // leaves the gym for an empty scene.
    const std::pair<const char*, std::function<void(Driver&, Object&)>> mishaps[] = {
        {"nothing", [](Driver&, Object&) {}},
        {"tweens killed", [](Driver&, Object&) { tween::KillAll(); }},
        {"parent hidden", [](Driver&, Object& parent) { parent.SetActive(false); }},
        {"parent destroyed", [](Driver&, Object& parent) { parent.Destroy(); }},
        {"pause", [](Driver& game, Object&) { game.Away(1); }},
        {"scene unloaded",
            [](Driver&, Object&) {
                Scenes::Register("Elsewhere", [](Object&) {});
                Scenes::Load("Elsewhere");
            }},
    };
    Driver game = InGym();
    for (const auto& [name, mishap] : mishaps) {
        const double before = game.Coin();
        // Every round gets its own canvas, since some mishaps hide or destroy it.
        Object& parent = AddCanvas();
        ClaimMoney(500, CoinPosition::Quiz, Vec3(0), parent);
        game.Frames(5);
        EXPECT_EQ(game.Coin(), before) << name;
        mishap(game, parent);
        game.Wait(3);
        EXPECT_EQ(game.Coin(), before + 500) << name;
    }
}

TEST(Wallet, SavesMoneyInFlightAndReportsEachSourceWithinLimits)
{
    Driver game = InGym();
    ClaimMoney(50, CoinPosition::Quiz);
    game.Frames(2);
    game.Away(1);
    // The 50 still in flight is already part of the saved coin: 100 + 50.
    EXPECT_EQ(ReadSaveDocument(game.Prefs().GetString(DataManager::KEY_SAVE_GAME_DATA)).user.coin, 150);

    game.Wait(3);
    // Discards the events so far, leaving only the report of the next claim.
    game.TakeEvents();
    ClaimMoney(1e12, CoinPosition::Offline);
    game.Relaunch();
    const auto earned = game.TakeEvents("coin_earn");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].parameters[0], (AnalyticsParameter{"position", "Offline"}));
    // The amount of 1e12 does not fit an int, so the report is capped at INT_MAX while the wallet
    // gets the full sum.
    EXPECT_EQ(std::visit([](auto value) { return fmt::format("{}", value); }, earned[0].parameters[1].value),
        std::to_string(INT_MAX));

    EnterGym(game);
    // The 250 is the 100 at the start, the 50 claimed and another 100 gained on entering the gym
    // after the relaunch.
    EXPECT_EQ(game.Coin(), 1e12 + 250);
    CoinManager::Add(-1e13, CoinPosition::UpgradeEx);
    // Spending more than the wallet holds stops at zero.
    EXPECT_EQ(game.Coin(), 0);
}

TEST(Register, PaysADepositOnlyWhenItIsTapped)
{
    Driver game = InGym();
    // A stack takes three ticks, so 8 ticks make stacks of 3, 3 and 2. Claiming the second removes
    // its three and leaves 5; two more ticks start a third stack again.
    WaitForCount(game, 8);
    EXPECT_EQ(game.Coin(), 100);
    const double value = Deposits().at(1);
    ASSERT_TRUE(game.Tap("DollarDeposit[1]/claimDollarBtn"));
    EXPECT_EQ(Register::CurrentTapCount(), 5);
    WaitForCount(game, 7);
    EXPECT_EQ(game.Coin(), 100 + value);
    EXPECT_EQ(game.Count("DollarDeposit"), 3);
}

TEST(Register, DropsItsOldestDepositWhenFull)
{
    Driver game = InGym();
    WaitForCount(game, 24);
    // The tick after 24 drops a stack of three and adds one, giving 22. Waiting for 24 first
    // matters, because 22 is also passed while filling up.
    WaitForCount(game, 22);
    EXPECT_EQ(game.Count("DollarDeposit"), 8);
    EXPECT_EQ(game.Coin(), 100);
}

TEST(Register, LaysANewStackBesideTheOthersWhileTheySlideAlong)
{
    constexpr float Touching = 3; // Pixels of outline.
    Driver game = InGym();
    WaitForCount(game, 24);
    // Full, each tick drops the oldest stack, the others slide along and a new one comes at the end.
    int overlaps = 0;
    const auto countOverlaps = [&game, &overlaps] {
        std::vector<Box> labels;
        for (const Driver::Seen& text : game.Texts()) {
            if (text.target.ends_with("dollarTxt")
                && text.target.find("lostBills") == std::string::npos) // Not one that falls.
                labels.push_back(text.rect);
        }
        for (std::size_t one = 0; one < labels.size(); ++one) {
            for (std::size_t other = one + 1; other < labels.size(); ++other) {
                // Labels count as overlapping only if they share more than the outline in both
                // directions.
                const Box shared = labels[one].Intersection(labels[other]);
                overlaps += shared.size.x > Touching && shared.size.y > Touching;
            }
        }
    };
    // Each call runs through two changes of the count, so six are watched.
    for (int tick = 0; tick < 3; ++tick)
        FramesPerTick(game, countOverlaps);
    EXPECT_EQ(overlaps, 0);
}

TEST(Register, RestoresOnlyWhatTheStoredValuesCover)
{
    struct Case {
        int count;
        const char* values;
        std::vector<double> deposits;
        int restored;
    };
    // Every value covers up to three ticks, with eight stacks at most. Thus 7 ticks with two
    // values shrink to 6, 4 ticks need only two of three values, and 99 is cut to 24. A negative
    // count, a negative value or unreadable text restores nothing.
    const Case cases[] = {
        {7, "[30,20,5]", {30, 20, 5}, 7},
        {7, "[30,20]", {30, 20}, 6},
        {4, "[30,20,5]", {30, 20}, 4},
        {99, "[1,2,3,4,5,6,7,8,9]", {1, 2, 3, 4, 5, 6, 7, 8}, 24},
        {-3, "[30]", {}, 0},
        {5, "[1,-2]", {}, 0},
        {5, "rubbish", {}, 0},
    };
    Driver game = InGym();
    for (const Case& stored : cases) {
        Register::CurrentTapCount.Set(stored.count);
        Register::ListDollarDepositValue.Set(stored.values);
        // Reads both stored values again and must replace the deposits of the case before, not add
        // to them.
        Register::Instance->SpawnDollarDeposit();
        EXPECT_EQ(Deposits(), stored.deposits) << stored.values;
        EXPECT_EQ(Register::CurrentTapCount(), stored.restored) << stored.values;
    }
}

TEST(Register, SurvivesAQuitInTheGymAndOneOutsideIt)
{
    Driver game = InGym();
    WaitForCount(game, 5);
    const std::vector<double> deposits = Deposits();
    game.Relaunch();
    // The gym is not entered here, so the second relaunch quits without a register and must leave
    // the stored deposits as they were.
    game.Wait(1);
    game.Relaunch();
    EnterGym(game);
    EXPECT_EQ(Deposits(), deposits);
}

TEST(GymStart, PaysAPendingFightRewardOnceAndRestartsTheFreeDollarsOnAnotherDate)
{
    Driver game = InGym();
    DataManager::UserData()->fightReward = 450;
    PlayerPrefSave::SetCurrentCountFreeDollar(3);
    const auto relaunch = [&game](double days) {
        game.Relaunch(days * 86400);
        EnterGym(game);
        game.Wait(2);
    };
    relaunch(0);
    // 100 held, 450 for the fight and 100 for entering after a relaunch. The next entry adds just
    // 100, which shows that the reward was cleared.
    EXPECT_EQ(game.Coin(), 650);
    EXPECT_EQ(PlayerPrefSave::CurrentCountFreeDollar(), 3);
    relaunch(31); // The same day of the next month.
    EXPECT_EQ(game.Coin(), 750);
    EXPECT_EQ(PlayerPrefSave::CurrentCountFreeDollar(), 0);

    PlayerPrefSave::LastTimeFreeDollar.Set("rubbish");
    relaunch(0);
    // An unreadable date must be replaced by one that parses.
    EXPECT_TRUE(DateTime::Parse(PlayerPrefSave::LastTimeFreeDollar()));
}

} // namespace
} // namespace liftora
