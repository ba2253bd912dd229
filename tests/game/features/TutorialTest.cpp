#include "game/data/save/DataManager.h"
#include "game/features/main/TipPointer.h"
#include "game/features/main/TutElement.h"
#include "game/features/main/UITutorial.h"
#include "game/framework/events/EventDispatcher.h"
#include "support/Fight.h"
#include "support/Upgrades.h"

#include <set>

namespace liftora {
namespace {

int Step()
{
    return DataManager::UserData()->tutorialStep;
}

/// Touches what a tip is pointing at; false when none is.
bool FollowTip(Driver& game)
{
    for (const TipPointer* tip : Scenes::FindAll<TipPointer>()) {
        if (!tip->look->IsActive())
            continue;
        const Vec2 pixels = Canvas::WorldToScreen(tip->frame->Position());
        game.Touch({pixels.x, Canvas::Reference.y - pixels.y});
        game.Wait(0.6);
        return true;
    }
    return false;
}

/// Takes the plain way on from the top popup or an open panel; false when there is none.
bool Dismiss(Driver& game)
{
    const std::vector<std::string> popups = game.Popups();
    if (popups.empty() && !game.Find("UiQuest"))
        return game.Tap("unlockBtn") || game.Tap("startFightBtn");
    const std::string top = popups.empty() ? "UiQuest" : popups.back();
    game.Wait(0.5);
    for (const char* button : {"fightBtn", "yesBtn", "noTksBtn", "closeBtn"}) {
        if (game.Tap(top + "/" + button))
            return true;
    }
    game.Back();
    return true;
}

/// The final one only once a hand points at it.
bool TakeOfferedFight(Driver& game)
{
    const bool isFinal = DataManager::CurrentPlayer()->lvBoss == LadderLength - 1;
    return (!isFinal || game.Find("handSuggestFight")) && game.Tap("fightSugBtn");
}

TEST(Tutorial, FollowingTheTipsLeadsFromTheFirstStepToTheLast)
{
    const DriverOptions options{.remoteJson = R"({"KEY_REMOTE_POPUP_QUIZ": false, "inter_unlock_level": 999})"};
    Driver game = InGym({.coin = 1e15, .tutorialStep = 0}, options);
    std::set<int> steps;
    for (int turn = 0; turn < 3000 && Step() != UITutorial::Done; ++turn) {
        steps.insert(Step());
        game.Frames(8);
        if (game.CanTap("fightButton"))
            FightToResult(game);
        else if (game.Find("uiTapScreen"))
            game.Touch({360, 480});
        else if (!Dismiss(game) && !FollowTip(game) && !TakeOfferedFight(game) && game.CanTap("settingBtn"))
            TapAnUpgrade(game);
    }
    EXPECT_EQ(steps, (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Step(), UITutorial::Done);
    EXPECT_EQ(DataManager::CurrentPlayer()->index, 1);
    game.Wait(1);
    EXPECT_FALSE(UITutorial::IsShowTut());
}

TEST(Tutorial, TheFirstStepMovesOnceAndTheUpgradeTipBuys)
{
    Driver game = InGym({.coin = 100, .tutorialStep = 0});
    game.Touch({360, 480});
    game.Wait(2);
    game.Touch({360, 480});
    game.Wait(5);
    EXPECT_EQ(Step(), UITutorial::UpgradeExercise);
    ASSERT_TAP(game, "ItemExercises[0]/btnUpgrade");
    EXPECT_EQ(Step(), UITutorial::PressFight);
    EXPECT_EQ(DataManager::CurrentExercise()->level, 1);
}

TEST(Tutorial, LeavingTheCustomersHalfwayDoesNotLoseTheThread)
{
    Driver game = InGym({.isChampion = true, .tutorialStep = UITutorial::Confirm});
    EXPECT_EQ(Step(), UITutorial::OpenCustomers);
    ASSERT_TAP(game, "charBtn");
    ASSERT_TAP(game, "UICustomer/closeBtn");
    ASSERT_TAP(game, "charBtn");
    game.Wait(0.6);
    EXPECT_TRUE(FollowTip(game) && FollowTip(game));
    EXPECT_EQ(Step(), UITutorial::Done);
}

TEST(Tutorial, AFeatureTipYieldsToPopupsAndEndsAtItsButton)
{
    Driver game = InGym({.level = 11}, {.remoteJson = "{}"});
    PostEvent(EventID::OnShowTutType, TutorialType::TutEquipmentBtn);
    ASSERT_TAP(game, "settingBtn");
    game.Wait(0.6);
    EXPECT_FALSE(FollowTip(game));
    game.Back();
    game.Wait(0.3);
    EXPECT_TRUE(FollowTip(game));
    EXPECT_FALSE(UITutorial::IsShowTut() || game.Find("uiTapSkinBtn"));
}

TEST(HintHand, ShowsAfterIdlingButNotDuringATip)
{
    Driver game = InGym();
    const auto shows = [&game] { return game.Find("UIMainScreen/handTut") != nullptr; };
    game.Wait(14);
    EXPECT_FALSE(shows());
    game.Wait(4);
    EXPECT_TRUE(shows());

    PostEvent(EventID::OnShowTutType, TutorialType::TutDailyVideoBtn);
    EXPECT_FALSE(game.WaitUntil(shows, 40));
}

} // namespace
} // namespace liftora
