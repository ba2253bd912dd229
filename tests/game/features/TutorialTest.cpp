/*
 * Plays the tutorial as a player would who only follows what is pointed at, and checks that tips
 * lead on, give way to popups and light up their controls. Small helpers each try one kind of move
 * and return whether they made it, so the long run can chain them by priority. The drawing tests
 * take the collected screen as a list in drawing order and compare positions in it to tell what
 * lies above what. Progress is read from the saved tutorial step.
 */
#include "driver/Targets.h"
#include "engine/ui/Interface.h"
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
    // Takes the first tip whose look is active and ignores hidden ones.
    for (const TipPointer* tip : Scenes::FindAll<TipPointer>()) {
        if (!tip->look->IsActive())
            continue;
        const Vec2 pixels = Canvas::WorldToScreen(tip->frame->Position());
        // The two vertical axes run in opposite directions: with a reference height of 1000, a tip
        // at 300 is touched at 700.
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
    // Popups are listed from bottom to top, so the last one is in front. The quest panel is only
    // considered when no popup is open.
    const std::string top = popups.empty() ? "UiQuest" : popups.back();
    game.Wait(0.5);
    // The order is a preference: a button that moves the game on is tried before one that merely
    // closes.
    for (const char* button : {"fightBtn", "yesBtn", "noTksBtn", "closeBtn"}) {
        if (game.Tap(top + "/" + button))
            return true;
    }
    // The back key is the last resort and counts as a move even if nothing closes, so the caller
    // spends its turn here.
    game.Back();
    return true;
}

/// The final one only once a hand points at it.
bool TakeOfferedFight(Driver& game)
{
    // lvBoss counts from zero, so LadderLength - 1 is the last opponent. For earlier ones the hand
    // isn't looked for at all.
    const bool isFinal = DataManager::CurrentPlayer()->lvBoss == LadderLength - 1;
    return (!isFinal || game.Find("handSuggestFight")) && game.Tap("fightSugBtn");
}

TEST(Tutorial, FollowingTheTipsLeadsFromTheFirstStepToTheLast)
{
    const DriverOptions options{.remoteJson = R"({"KEY_REMOTE_POPUP_QUIZ": false, "inter_unlock_level": 999})"};
    // The huge purse keeps the price of an upgrade from ever stopping the run.
    Driver game = InGym({.coin = 1e15, .tutorialStep = 0}, options);
    std::set<int> steps;
    // The limit on turns makes a stuck tutorial fail in the checks below instead of looping
    // forever.
    for (int turn = 0; turn < 3000 && Step() != UITutorial::Done; ++turn) {
        // Noted before the move, so Done itself is not in the set, and a step passed over within
        // one turn would be missing from it.
        steps.insert(Step());
        game.Frames(8);
        // A fight or a request to tap the screen goes first. After that each helper runs only if
        // the one before found nothing to do, and an upgrade is the filler when no move is
        // offered.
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
    // The repeated touch must not advance the tutorial a second time: it has to stand at
    // UpgradeExercise after both.
    game.Touch({360, 480});
    game.Wait(5);
    EXPECT_EQ(Step(), UITutorial::UpgradeExercise);
    ASSERT_TAP(game, "ItemExercises[0]/btnUpgrade");
    EXPECT_EQ(Step(), UITutorial::PressFight);
    EXPECT_EQ(DataManager::CurrentExercise()->level, 1);
}

TEST(Tutorial, LeavingTheCustomersHalfwayDoesNotLoseTheThread)
{
    // A game saved at Confirm by a champion resumes at OpenCustomers.
    Driver game = InGym({.isChampion = true, .tutorialStep = UITutorial::Confirm});
    EXPECT_EQ(Step(), UITutorial::OpenCustomers);
    ASSERT_TAP(game, "charBtn");
    ASSERT_TAP(game, "UICustomer/closeBtn");
    ASSERT_TAP(game, "charBtn");
    game.Wait(0.6);
    // The second tip is sought only after the first was followed, so this takes two moves in
    // order, and they must finish the tutorial despite the earlier exit.
    EXPECT_TRUE(FollowTip(game) && FollowTip(game));
    EXPECT_EQ(Step(), UITutorial::Done);
}

TEST(Tutorial, AFeatureTipYieldsToPopupsAndEndsAtItsButton)
{
    Driver game = InGym({.level = 11}, {.remoteJson = "{}"});
    PostEvent(EventID::OnShowTutType, TutorialType::TutEquipmentBtn);
    // The settings popup covers the screen, so the tip has to hide. Once the popup is gone it must
    // come back by itself, without a second event.
    ASSERT_TAP(game, "settingBtn");
    game.Wait(0.6);
    EXPECT_FALSE(FollowTip(game));
    game.Back();
    game.Wait(0.3);
    EXPECT_TRUE(FollowTip(game));
    EXPECT_FALSE(UITutorial::IsShowTut() || game.Find("uiTapSkinBtn"));
}

/// The screen boxes of what is drawn inside `tree`, in drawing order, with their place in it.
std::vector<std::pair<std::size_t, Box>> DrawnIn(const std::vector<PlacedObject>& screen, const Object& tree)
{
    // The index kept is the place in the whole screen list, so parts of different trees can be
    // compared: the higher one is drawn later and lies on top. Parts with no visible alpha are
    // left out, as 0.5 * 0 is not above 0.
    std::vector<std::pair<std::size_t, Box>> drawn;
    for (std::size_t index = 0; index < screen.size(); ++index) {
        const PlacedObject& placed = screen[index];
        const auto* graphic = placed.object->Get<Graphic>();
        if (placed.object->IsInside(tree) && graphic && graphic->IsRunning() && placed.alpha * graphic->color.a > 0)
            drawn.emplace_back(index, placed.ScreenBox());
    }
    return drawn;
}

// More than one pixel must be shared in both directions, so neighbours that touch or are off by
// rounding don't count.
bool Overlap(const Box& a, const Box& b)
{
    const Box shared = a.Intersection(b);
    return shared.size.x > 1 && shared.size.y > 1;
}

// Each edge may stick out by half a pixel: an outer edge at 10 still accepts an inner one at 9.5.
bool Contains(const Box& outer, const Box& inner)
{
    constexpr float Rounding = 0.5f; // Pixels.
    return glm::all(glm::greaterThanEqual(inner.min + Rounding, outer.min))
        && glm::all(glm::lessThanEqual(inner.Max() - Rounding, outer.Max()));
}

TEST(Tutorial, ATipLightsItsControlWholeBadgeAndIconIncluded)
{
    {
        // The inner block ends this game before the second one is created.
        Driver game = InGym({.level = 3, .tutorialStep = 2}, {.remoteJson = R"({"openAds_ShowOnStart": false})"});
        ASSERT_TRUE(game.WaitUntil([&game] { return game.Find("uiTabBtnFight/frame"); }));
        // The badge is switched on by hand because the frame has to enclose it as well as the
        // button.
        game.Find("UIMainScreen/fightBtn/notiFighting")->SetActive(true);
        game.Wait(0.2);
        const std::vector<PlacedObject> screen = Interface::Collect();
        const Box frame = DrawnIn(screen, *game.Find("uiTabBtnFight/frame")).at(0).second;
        for (const auto& [index, part] : DrawnIn(screen, *game.Find("UIMainScreen/fightBtn")))
            EXPECT_TRUE(Contains(frame, part)) << TargetOf(*screen[index].object) << " sticks out of the frame";
    }
    // The first visit to the equipment lights its first tile above the shade, as it is.
    Driver game = InGym({.customer = 2, .level = 9});
    ASSERT_TAP(game, "UIMainScreen/equipmentBtn");
    game.Wait(0.6);
    const std::vector<PlacedObject> screen = Interface::Collect();
    const Object& tile = *game.Find("ItemEquipment[0]");
    const auto lit = DrawnIn(screen, tile);
    const std::size_t shade = DrawnIn(screen, *game.Find("UIEquipment/blockRaycast")).at(0).first;
    // Guards the loop below, which would pass without checking anything if the tile drew nothing.
    ASSERT_GT(lit.size(), 3u);
    for (const auto& [index, part] : lit) {
        EXPECT_LT(shade, index) << TargetOf(*screen[index].object) << " is in the shade";
        // Only what is drawn later can cover a part. Graphics outside the tile count even when
        // fully transparent, as alpha is not looked at here.
        for (std::size_t above = index + 1; above < screen.size(); ++above) {
            Object& other = *screen[above].object;
            if (!other.IsInside(tile) && other.Get<Graphic>() && Overlap(screen[above].ScreenBox(), part))
                ADD_FAILURE() << TargetOf(other) << " covers " << TargetOf(*screen[index].object);
        }
    }
    // The shade must also block touches, not just darken: only the lit tile can be tapped, and
    // tapping it removes the shade.
    for (const char* shaded : {"ItemEquipment[1]/btn", "UIEquipment/closeBtn"})
        EXPECT_FALSE(game.CanTap(shaded)) << shaded;
    ASSERT_TAP(game, "ItemEquipment[0]/btn");
    EXPECT_FALSE(game.Find("UIEquipment/blockRaycast"));
}

TEST(HintHand, ShowsAfterIdlingButNotDuringATip)
{
    Driver game = InGym();
    const auto shows = [&game] { return game.Find("UIMainScreen/handTut") != nullptr; };
    // Brackets the idle time: no hand after 14 seconds, but one by 18.
    game.Wait(14);
    EXPECT_FALSE(shows());
    game.Wait(4);
    EXPECT_TRUE(shows());

    PostEvent(EventID::OnShowTutType, TutorialType::TutDailyVideoBtn);
    // Polls for 40 seconds, more than twice the idle time that brought the hand before, and it
    // must not show even for a moment.
    EXPECT_FALSE(game.WaitUntil(shows, 40));
}

} // namespace
} // namespace liftora
