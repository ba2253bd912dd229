#include "game/data/save/DataManager.h"
#include "game/features/quests/UIQuiz.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/income/CharacterIdle.h"
#include "support/Gym.h"

namespace liftora {
namespace {

std::string Row(int position, std::string_view part)
{
    return fmt::format("ItemQuest[{}]/{}", position, part);
}

std::string Answer(bool correct)
{
    for (const Ref<QuizAnswerBtn>& answer : UIQuiz::instance->listBtn) {
        if (answer->IsCorrectAnswer() == correct)
            return fmt::format("QuizAnswerBtn[{}]", answer->id);
    }
    return {};
}

TEST(Quests, EachPaysTheRewardThatItShows)
{
    Driver game = InGym({.level = 10});
    QuestAsset& quests = DataManager::QuestAsset();
    EXPECT_TRUE(game.Find("notiQuest")); // The level quest is met already.
    for (int position = 0; position < quests.Count(); ++position) {
        for (int i = 0; i < quests.At(position).NumberOfAction[0]; ++i)
            PostEvent(EventID::OnUpdateQuest, position);
    }

    ASSERT_TAP(game, "achievementBtn");
    EXPECT_FALSE(game.Find("notiQuest"));
    double expected = 0;
    for (int position = 0; position < quests.Count(); ++position) {
        ASSERT_TRUE(game.WaitFor(Row(position, "btnClaim"))) << position;
        expected += std::stod(game.Text(Row(position, "txtReward")).value());
        ASSERT_TAP(game, Row(position, "btnClaim"));
        EXPECT_FALSE(game.CanTap(Row(position, "btnClaim")));
    }
    EXPECT_EQ(TakeEarnings(game), expected);
    EXPECT_EQ(game.Text(Row(0, "txtCount")), fmt::format("0/{}", quests.At(0).NumberOfAction[1]));

    game.Relaunch();
    EnterGym(game);
    EXPECT_FALSE(game.Find("notiQuest"));
    ASSERT_TAP(game, "achievementBtn");
    EXPECT_EQ(game.Text(Row(QuestAsset::ReachLevel, "txtClaim")), "COMPLETE");
}

TEST(Quests, AnUpgradeCountsAndTheLastLevelRepeats)
{
    Driver game = InGym({.level = 5, .coin = 1e9});
    QuestData& quest = DataManager::QuestAsset().At(QuestAsset::UpgradeExercises);
    const int last = int(quest.NumberOfAction.size()) - 1;
    quest.level = last;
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
    Driver game = InGym({.level = 5});
    game.Wait(3);
    UIQuiz::Setup().Show();
    game.Back();
    ASSERT_TAP(game, Answer(false));
    EXPECT_FALSE(game.CanTap(Answer(true)) || game.Find("UIQuiz/closeBtn"));
    ASSERT_TRUE(game.WaitFor("UIQuiz/closeBtn"));

    ASSERT_TAP(game, Answer(true));
    game.Back();
    game.Wait(3.1);
    EXPECT_DOUBLE_EQ(TakeEarnings(game), CharacterIdle::Instance->finalIncome * 20);
    EXPECT_TRUE(game.Popups().empty());
}

} // namespace
} // namespace liftora
