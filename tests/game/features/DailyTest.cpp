/*
 * Plays whole launches to check what the daily login, the daily video rows and the timed VIP
 * trials give the player. The tests start in the gym with chosen prefs, pass time with
 * ComeBackAfter, and compare the sum from TakeEarnings with a number of income ticks times Income.
 * Taking the earnings also sets a new starting point, so an early call may drop its result. Trials
 * are followed through TrialLeft, VipState and the banner flag.
 */
#include "engine/ui/Interface.h"
#include "game/data/save/DataManager.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/daily/UIVipBenefit.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/gym/income/EfxMoney.h"
#include "game/services/ads/MaxManager.h"
#include "support/Fight.h"

namespace liftora {
namespace {

using Daily = DailyLoginManager;

constexpr double Hour = 3600;

// A relaunch is followed by EnterGym because the checks after this call look at what the gym
// shows. Negative seconds stand for a clock set back.
void ComeBackAfter(Driver& game, double seconds)
{
    game.Relaunch(seconds);
    EnterGym(game);
}

double Income()
{
    return DataManager::PlayersAsset().SummedIncome();
}

float TrialLeft()
{
    return Daily::Instance->countDownTime;
}

TEST(DailyLogin, EightLaunchesADayApartPayTheTable)
{
    Driver game = InGym();
    TakeEarnings(game);
    // On the first day the popup comes with an upgrade that cannot be afforded.
    ASSERT_TAP(game, "ItemExercises[0]/btnUpgrade");
    game.Wait(0.6);
    EXPECT_EQ(game.Text("UIDailyLogin/descriptionTxt"), "10000 Dollars");
    ASSERT_TAP(game, "UIDailyLogin/adsBtn");
    ASSERT_TRUE(WatchAd(game));
    // The ad doubles the 10000 that the text promised. The 0 is the number of gym loads since the
    // last taking.
    EXPECT_EQ(TakeEarnings(game, 0), 20000);

    struct Day {
        double incomeTicks;
        float trialSeconds = 0;
        VipType trial = Daily::NoTrial;
        const char* text = nullptr;
    };
    // These are days 2 to 8, since the number is raised before its first use. A day without a
    // trial follows each trial day, so its zero seconds and NoTrial also show that the earlier
    // trial has ended.
    const Day days[]{{0, 600, VipType::VipMonth, "Have 10 minutes Private Trainer Pack benefit"}, {300},
        {0, 600, VipType::VipWeek, "Have 10 minutes VIP Training Pack benefit"}, {600},
        {0, 900, VipType::VipMonth, "Have 15 minutes Private Trainer Pack benefit"}, {1000}, {1000}};
    int number = 1;
    for (const Day& day : days) {
        SCOPED_TRACE(++number);
        ComeBackAfter(game, 25 * Hour);
        ASSERT_TRUE(game.WaitFor("UIDailyLogin/claimBtn"));
        EXPECT_EQ(game.Text("UIDailyLogin/dayTxt"), fmt::format("DAY {}", number));
        if (day.text) {
            EXPECT_EQ(game.Text("UIDailyLogin/descriptionTxt"), day.text);
        }
        // Days 3 and 6 leave by Back, 4 and 7 by closeBtn, and 2, 5 and 8 by claimBtn. The checks
        // below are the same for all, so no way out may lose the reward.
        if (number % 3 == 0)
            game.Back();
        else
            ASSERT_TAP(game, number % 3 == 1 ? "UIDailyLogin/closeBtn" : "UIDailyLogin/claimBtn");
        EXPECT_DOUBLE_EQ(TakeEarnings(game), Income() * day.incomeTicks);
        EXPECT_NEAR(TrialLeft(), day.trialSeconds, 3);
        EXPECT_EQ(Daily::CurrentVipTrialType(), day.trial);
        EXPECT_EQ(VipState::IsAnyVipHeld(), day.trialSeconds > 0);
        EXPECT_TRUE(game.Popups().empty());
    }
}

TEST(DailyLogin, ADayIsCountedFromTheLastLeaving)
{
    Driver game = InGym({}, {.prefs = {{"KEY_CURRENT_VIDEO_REWARD_DONE", 2}}});
    TreasureBoxManager::IsFreeTreasureBox.Set(false);
    // Two absences of 23 hours add up to 46, yet neither is a full day since the last leaving, so
    // the count stays at 1. Returning 100 hours earlier must not move it either.
    for (const double hours : {23, 23, -100}) {
        ComeBackAfter(game, hours * Hour);
        EXPECT_EQ(Daily::DailyLogin(), 1);
    }
    // More than eight days away still count as one step, from 1 to 2, and bring one reset of the
    // videos and the free box.
    ComeBackAfter(game, 200 * Hour);
    EXPECT_EQ(Daily::DailyLogin(), 2);
    EXPECT_EQ(Daily::CurrentVideoRewardDone(), 0);
    EXPECT_TRUE(TreasureBoxManager::IsFreeTreasureBox());
}

TEST(DailyLogin, ANewDayEndsATreasureCooldownBeforeItResumes)
{
    Driver game = InGym({}, {.prefs = {{"KEY_CURRENT_ADS_DAILY", 2}, {"KEY_REMAIN_COUNTDOWN_TIME", 1000.5f}}});
    // Seeing the stored 1000.5 seconds running first shows that the zero after the new day is a
    // real change.
    EXPECT_GT(TreasureBoxManager::Instance->countdownTime, 990);
    ComeBackAfter(game, 25 * Hour);
    EXPECT_EQ(TreasureBoxManager::Instance->countdownTime, 0);
    EXPECT_EQ(TreasureBoxManager::CurrentAdsDaily(), TreasureBoxManager::AdBoxesPerDay);
}

TEST(DailyLogin, AHeldVipGetsDollarsInPlaceOfATrialAndNeedsNoAd)
{
    Driver game = InGym({}, {.prefs = {{"KEY_DAILY_LOGIN", 4}, {"VIP_WEEK_GRANTED", 1}}});
    ASSERT_TAP(game, "UIDailyLogin/adsBtn");
    EXPECT_DOUBLE_EQ(TakeEarnings(game), Income() * 1200);
    EXPECT_EQ(Daily::CurrentVideoRewardDone(), 1);
}

/// The dollars claimed from the welcome back fly on to the wallet beneath the daily reward that opens as they set out,
/// rather than over its title.
TEST(DailyLogin, OpensOverTheDollarsThatTheWelcomeBackSentFlying)
{
    Driver game = InGym({.level = 8, .secondsAway = 8049});
    ASSERT_TRUE(game.WaitFor("UiOffline"));
    ASSERT_TAP(game, "UiOffline/closeBtn");
    ASSERT_TRUE(game.WaitFor("UIDailyLogin"));
    game.Wait(0.3);
    const std::vector<PlacedObject> drawn = Interface::Collect();
    const auto flying = std::ranges::find_if(drawn, [](const PlacedObject& placed) {
        const auto* label = placed.object->Get<Label>();
        return label && label->IsRunning() && placed.object->FindInParents<EfxMoney>();
    });
    const auto title = std::ranges::find_if(drawn, [](const PlacedObject& placed) {
        const auto* label = placed.object->Get<Label>();
        return label && label->IsRunning() && label->Text().starts_with("DAY");
    });
    // Position in the collected list is the drawing order. Without a title its iterator would
    // equal end(), and the comparison below would pass for dollars found anywhere.
    ASSERT_NE(flying, drawn.end()) << "the dollars are still on their way";
    ASSERT_NE(title, drawn.end());
    EXPECT_LT(flying, title) << "drawn in this order";
}

TEST(DailyVideo, PaysEachReachedMilestoneOnce)
{
    Driver game = InGym({}, {.prefs = {{"KEY_CURRENT_VIDEO_REWARD_DONE", 4}}});
    ASSERT_TAP(game, "dailyVideoBtn");
    ASSERT_TAP(game, "ItemDaily[0]/claimBtn");
    ASSERT_TAP(game, "ItemDaily[1]/claimBtn");
    EXPECT_EQ(game.Text("ItemDaily[2]/requireTxt"), "4/5");
    EXPECT_FALSE(game.CanTap("ItemDaily[2]/claimBtn"));
    EXPECT_DOUBLE_EQ(TakeEarnings(game), Income() * 120);
    EXPECT_EQ(game.Prefs().GetInt("CLAIMED11"), 1);

    game.Back();
    EXPECT_FALSE(game.Find("dailyVideoNoti"));
    ASSERT_TAP(game, "dailyVideoBtn");
    EXPECT_FALSE(game.Find("ItemDaily[0]/claimBtn"));
}

TEST(DailyVideo, ARowThatATrialHasJustMadePointlessPaysDollars)
{
    Driver game = InGym({}, {.prefs = {{"KEY_CURRENT_VIDEO_REWARD_DONE", 10}}});
    ASSERT_TAP(game, "dailyVideoBtn");
    // The order matters: row 3 starts the VipMonth trial, after which row 2, which gives a VipWeek
    // trial in the fight test below, pays 300 ticks instead.
    ASSERT_TAP(game, "ItemDaily[3]/claimBtn");
    ASSERT_TAP(game, "ItemDaily[2]/claimBtn");
    EXPECT_DOUBLE_EQ(TakeEarnings(game), Income() * 300);
    EXPECT_EQ(Daily::CurrentVipTrialType(), VipType::VipMonth);
}

TEST(VipTrial, SurvivesAFightAndARelaunchAndEndsWithTheBannerBack)
{
    Driver game = InGym({.level = 3}, {.prefs = {{"KEY_CURRENT_VIDEO_REWARD_DONE", 5}}});
    // The banner must be up first, or its absence during the trial would prove nothing.
    ASSERT_TRUE(game.WaitUntil([] { return *MaxManager::isCallShowBanner; }));
    ASSERT_TAP(game, "dailyVideoBtn");
    ASSERT_TAP(game, "ItemDaily[2]/claimBtn");
    ASSERT_TAP(game, "UIDailyVideo/closeBtn");
    game.Wait(100);
    EXPECT_FALSE(*MaxManager::isCallShowBanner);
    // About 300 seconds less the 100 waited, and a moment more, leave 199, shown as 3 minutes 19.
    EXPECT_EQ(game.Text("vipBenefit/timeTxt"), "03 : 19");

    StartFight(game);
    FightToResult(game);
    game.Back();
    ASSERT_TRUE(game.WaitFor("UIMainScreen/fightBtn"));
    EXPECT_NEAR(TrialLeft(), 195, 5);
    // These 60 seconds away must not run the trial down, so the same range is expected before and
    // after.
    ComeBackAfter(game, 60);
    EXPECT_NEAR(TrialLeft(), 195, 5);
    EXPECT_TRUE(VipState::IsVipHeld(VipType::VipWeek));

    game.Wait(201);
    EXPECT_EQ(TrialLeft(), 0);
    EXPECT_FALSE(VipState::IsAnyVipHeld() || game.Find("vipBenefit"));
    EXPECT_TRUE(*MaxManager::isCallShowBanner);

    UIVipBenefit::StartTrial(VipType::VipMonth, 600);
    game.Wait(1);
    EXPECT_NEAR(TrialLeft(), 599, 0.1);
}

TEST(VipTrial, ANewDayEndsItEvenBesideAGrantedPack)
{
    Driver game = InGym({}, {.prefs = {{"VIP_WEEK_GRANTED", 1}}});
    UIVipBenefit::StartTrial(VipType::VipMonth, 600);
    EXPECT_TRUE(VipState::IsVipHeld(VipType::VipMonth) && VipState::IsVipHeld(VipType::VipWeek));
    ComeBackAfter(game, 25 * Hour);
    EXPECT_FALSE(VipState::IsVipHeld(VipType::VipMonth));
    EXPECT_TRUE(VipState::IsVipHeld(VipType::VipWeek));
}

} // namespace
} // namespace liftora
