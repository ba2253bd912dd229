/*
 * Plays through quests and quizzes and checks that each reward is paid once. The quest table pairs
 * a starting progress with the action that should meet one quest, and a single test runs every
 * entry from one step short of its goal to the claim and a relaunch. The quiz tests find their
 * answer buttons through the open UIQuiz, so it has to be showing before Answer is called.
 */
#include "game/data/save/DataManager.h"
#include "game/features/quests/UIQuiz.h"
#include "game/gym/income/CharacterIdle.h"
#include "support/Fight.h"
#include "support/Upgrades.h"

namespace liftora {
namespace {

std::string Row(int position, std::string_view part)
{
    return fmt::format("ItemQuest[{}]/{}", position, part);
}

// Gives the path of the first button in the list whose correctness matches, or an empty path if
// there is none.
std::string Answer(bool correct)
{
    for (const Ref<QuizAnswerBtn>& answer : UIQuiz::instance->listBtn) {
        if (answer->IsCorrectAnswer() == correct)
            return fmt::format("QuizAnswerBtn[{}]/answerBtn", answer->id);
    }
    return {};
}

void ClosePopups(Driver& game)
{
    // The limit keeps a popup that ignores Back from looping forever, so something may still be
    // open on return.
    for (int tries = 0; tries < 20 && !game.Popups().empty(); ++tries) {
        game.Back();
        game.Wait(0.6);
    }
}

/// Turns down whatever opens on the way.
void UpgradeUntil(Driver& game, const std::function<bool()>& done)
{
    // The condition is tested before popups are closed, so a popup that fulfils it is left open.
    // The quiz test depends on this when it waits for UIQuiz.
    for (int taps = 0; taps < 500 && !done(); ++taps) {
        ClosePopups(game);
        TapAnUpgrade(game);
        game.Wait(0.1);
    }
    ASSERT_TRUE(done());
}

void TakeBoosterOffer(Driver& game)
{
    ASSERT_TRUE(game.WaitFor("ItemRewardAds", 40) && game.Tap("ItemRewardAds") && WatchAd(game));
    game.Wait(2.5);
}

int Unlocked()
{
    return int(std::ranges::count(DataManager::CurrentPlayer()->ListExercise(), true, &ExerciseData::isUnlocked));
}

// The action is a plain function pointer, so the lambdas in the table cannot capture. What they
// compare with, such as the number of unlocked exercises, is read when they run, after the game
// has started.
struct QuestCase {
    int position;
    Progress progress;
    void (*act)(Driver&);
};

const QuestCase QuestCases[]{
    {QuestAsset::UpgradeExercises, {.level = 5, .coin = 1e9},
        [](Driver& game) { ASSERT_TAP(game, "ItemExercises[0]/btnUpgrade"); }},
    {QuestAsset::ReachLevel, {.level = 9, .coin = 1e15},
        [](Driver& game) { UpgradeUntil(game, [] { return DataManager::CurrentPlayer()->level == 10; }); }},
    {QuestAsset::UnlockExercises, {.level = 5, .coin = 1e15},
        [](Driver& game) { UpgradeUntil(game, [before = Unlocked()] { return Unlocked() > before; }); }},
    {QuestAsset::WinFights, {.level = 5},
        [](Driver& game) {
            StartFight(game);
            FightToResult(game);
            ASSERT_TAP(game, "winBackBtn");
            ASSERT_TRUE(game.WaitForScene("1_Main_UI"));
            game.Wait(15);
        }},
    {QuestAsset::MultiplyOffline, {.level = 5, .secondsAway = 7200},
        [](Driver& game) {
            ASSERT_TAP(game, "UiOffline/adsBtn");
            ASSERT_TRUE(WatchAd(game));
        }},
    {QuestAsset::UseSpeedBooster, {.level = 5}, TakeBoosterOffer},
    {QuestAsset::UseIncomeBooster, {.level = 5},
        [](Driver& game) {
            TakeBoosterOffer(game); // The speed booster is offered first.
            TakeBoosterOffer(game);
        }},
};

TEST(Quests, EachIsMetByItsOwnActionAndPaysWhatItShowsOnce)
{
    for (const auto& [position, progress, act] : QuestCases) {
        SCOPED_TRACE(position);
        Driver game = InGym(progress);
        QuestData& quest = DataManager::QuestAsset().At(position);
        // One short of the first goal, so that a single action completes it: a goal of 3 starts at
        // 2.
        quest.countQuest = quest.NumberOfAction[0] - 1;
        EXPECT_FALSE(game.Find("notiQuest"));

        // A failed ASSERT inside the action returns from the action alone. This wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(act(game));
        ClosePopups(game);
        // Drops what the action itself earned, so that the next taking holds just the quest's
        // reward.
        TakeEarnings(game);
        EXPECT_TRUE(game.Find("notiQuest"));
        ASSERT_TAP(game, "QuestManager/btnQuest");
        EXPECT_FALSE(game.Find("notiQuest"));
        EXPECT_EQ(game.Text(Row(position, "txtReward")), std::to_string(quest.RewardAmount[0]));
        ASSERT_TAP(game, Row(position, "btnClaim"));
        EXPECT_FALSE(game.CanTap(Row(position, "btnClaim")));
        EXPECT_EQ(TakeEarnings(game, 0), quest.RewardAmount[0]);

        // Built before the relaunch, while the reference into this launch's quest data is in use.
        // It is read for every case, so each quest needs at least two entries in NumberOfAction,
        // even ReachLevel, which shows "COMPLETE" instead.
        const std::string nextCount = fmt::format("0/{}", quest.NumberOfAction[1]);
        game.Relaunch();
        EnterGym(game);
        ASSERT_TAP(game, "achievementBtn");
        if (position == QuestAsset::ReachLevel)
            EXPECT_EQ(game.Text(Row(position, "txtClaim")), "COMPLETE");
        else
            EXPECT_EQ(game.Text(Row(position, "txtCount")), nextCount);
    }
}

TEST(Quests, TheLastLevelRepeats)
{
    Driver game = InGym({.level = 5, .coin = 1e9});
    QuestData& quest = DataManager::QuestAsset().At(QuestAsset::UpgradeExercises);
    const int last = int(quest.NumberOfAction.size()) - 1;
    quest.level = last;
    // One step short at the final index. Claiming must clear the count and leave the level there,
    // as there is no further entry to move to.
    quest.countQuest = quest.NumberOfAction[last] - 1;
    ASSERT_TAP(game, "ItemExercises[0]/btnUpgrade");
    EXPECT_TRUE(game.Find("notiQuest"));

    ASSERT_TAP(game, "achievementBtn");
    ASSERT_TAP(game, Row(0, "btnClaim"));
    EXPECT_EQ(quest.level, last);
    EXPECT_EQ(quest.countQuest, 0);
}

TEST(Quiz, TheFirstMustBeAnsweredAndARightAnswerAlwaysPays)
{
    Driver game = InGym({.level = 5, .coin = 1e15}, {.remoteJson = R"({"KEY_REMOTE_POPUP_QUIZ": true,
        "openAds_ShowOnStart": false, "inter_unlock_level": 999, "offer_unlock_exercise": 999,
        "KEY_REMOTE_POPUP_UNLOCK_EXERCISE": false})"});
    ASSERT_TAP(game, "ItemExercises[1]"); // There is no quiz while the very first exercise is being trained.
    game.Wait(3);
    ASSERT_NO_FATAL_FAILURE(UpgradeUntil(game, [&game] { return game.Find("UIQuiz") != nullptr; }));
    TakeEarnings(game);
    game.Back();
    // The Back just before must not have closed the quiz. After a wrong answer the right one is
    // locked until closeBtn appears, and can then still be chosen.
    ASSERT_TAP(game, Answer(false));
    EXPECT_FALSE(game.CanTap(Answer(true)) || game.Find("UIQuiz/closeBtn"));
    ASSERT_TRUE(game.WaitFor("UIQuiz/closeBtn"));

    ASSERT_TAP(game, Answer(true));
    game.Back();
    // The result is ignored because the button may be gone by now. Neither this tap nor the Back
    // before it may cost the player the 20 ticks of income.
    game.Tap("UIQuiz/closeBtn");
    game.Wait(3.1);
    EXPECT_DOUBLE_EQ(TakeEarnings(game, 0), CharacterIdle::Instance->finalIncome * 20);
    EXPECT_FALSE(game.Find("UIQuiz"));
}

TEST(Quiz, ARightAnswerIsPaidOnceWhenTheGameQuitsBeforeOrAfterItsMoneyFlies)
{
    // The two waits fall on either side of the money's flight. After the relaunch the reward must
    // be there in both cases, neither lost by the early quit nor paid again after the late one.
    for (const double secondsToQuit : {2.0, 3.2}) {
        SCOPED_TRACE(secondsToQuit);
        Driver game = InGym({.level = 5});
        UIQuiz::Setup().Show();
        game.Wait(1);
        const double reward = CharacterIdle::Instance->finalIncome * 20;
        TakeEarnings(game, 0);
        ASSERT_TAP(game, Answer(true));
        game.Wait(secondsToQuit);
        game.Relaunch();
        EnterGym(game);
        EXPECT_DOUBLE_EQ(TakeEarnings(game), reward);
    }
}

} // namespace
} // namespace liftora
