/*
 * Runs the real start of the game but lets it lead to nearly empty scenes, so that loading, the
 * choice of the first scene and the shared message panels can be tested without the game behind
 * them. The launch helper returns only after loading is done. From then on the tests call the
 * static panel functions and advance time by hand, since boxes and panels pass through animated
 * stages and answer only at the end of them.
 */
#include "game/framework/flow/LoadGameContent.h"
#include "game/framework/flow/LoadingScene.h"
#include "game/framework/flow/SceneController.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/PopupMes.h"
#include "game/framework/ui/ToastManager.h"
#include "game/framework/ui/UILoadGame.h"
#include "scenes/Game.h"
#include "scenes/kit/Kit.h"
#include "scenes/start/StartScenes.h"
#include "support/Testing.h"

namespace liftora {
namespace {

/// The real start of the game, leading to bare scenes that hold only a safe area and the loading panel.
Driver LaunchToBareScenes(DriverOptions options = {})
{
    options.launch = [](Application& application) {
        LaunchGame(application);
        // Registered after LaunchGame under the names of the real scenes, so that these bare ones
        // are opened instead.
        for (const char* name : {AllSceneName::OpeningFight, AllSceneName::Comic, AllSceneName::Gym}) {
            Scenes::Register(name, [](Object& root) {
                kit::Screen(root);
                AddLoadingPanel(root);
            });
        }
    };
    Driver game(std::move(options));
    game.WaitUntil([] { return *LoadingScene::isDoneLoading; });
    // Loading is done before the next scene stands, so a few more frames pass.
    game.Frames(3);
    return game;
}

TEST(Launch, AFirstRunOpensTheStoryThatTheSwitchesAllow)
{
    // An empty object leaves both switches at their defaults, and the fight opens. Without the
    // fight the comic comes first, and without either the gym.
    const std::tuple<const char*, const char*, GameState> cases[]{{"{}", "StrongBeginning", GameState::Ready},
        {R"({"ONOff_Strong_Beginning": false})", "StoryTelling", GameState::None},
        {R"({"ONOff_Strong_Beginning": false, "ONOff_Comic": false})", "1_Main_UI", GameState::Idle}};
    for (const auto& [remote, scene, state] : cases) {
        Driver game = LaunchToBareScenes({.remoteJson = remote});
        EXPECT_EQ(game.Scene(), scene);
        EXPECT_EQ(GameStateManager::CurrentState(), state);
        EXPECT_EQ(game.Prefs().GetInt("FIRST_INS_C"), 1);
        game.Relaunch();
        // The first run has been recorded, so the same switches now lead straight to the gym.
        EXPECT_TRUE(game.WaitForScene("1_Main_UI"));
    }
}

TEST(Launch, TellsOfASaveThatCannotBeRead)
{
    // Unreadable JSON in place of the save must not stop the start: the game still finishes
    // loading and shows a box that can be confirmed.
    Driver game = LaunchToBareScenes({.prefs = {{"KEY_SAVE_DATA", "{broken"}}});
    ASSERT_TAP(game, "PopupMes/confirmButton");
    game.Wait(1);
    EXPECT_EQ(PopupMes::Status(), UIAnimStatus::IsHide);
}

TEST(Messages, TheBoxAnswersOnceHiddenAndToastsArePaced)
{
    Driver game = LaunchToBareScenes();
    int confirmed = 0;
    PopupMes::Show("A", "First", "Yes", Action::Unowned([&] { ++confirmed; }), "", nullptr, false);
    // A box is already open, so this one is dropped, not queued: the text stays "First".
    PopupMes::Show("B", "Dropped", "Yes");
    game.Wait(0.5);
    game.Back();
    EXPECT_EQ(game.Text("PopupMes/message"), "First");
    // An empty cancel text leaves that button out, and the back key just pressed did not close the
    // box.
    EXPECT_EQ(game.Find("PopupMes/cancelButton"), nullptr);
    ASSERT_TAP(game, "PopupMes/confirmButton");
    // The tap only starts the hiding. The action runs once the box is gone, so it could open
    // another box without that one being dropped.
    EXPECT_EQ(confirmed, 0);
    game.Wait(0.5);
    EXPECT_EQ(confirmed, 1);

    // The toasts are asked for at 0, 1.0 and 1.6 seconds. The last comes too soon after the second
    // and is dropped, so two remain.
    for (const double pause : {1.0, 0.6, 0.0}) {
        ToastManager::Show("Hello");
        game.Wait(pause);
    }
    EXPECT_EQ(game.Count("ToastMess"), 2);
    game.Wait(5.2);
    EXPECT_EQ(game.Count("ToastMess"), 0);
}

TEST(LoadingPanel, FillsInFixedStepsAndNeverShowsAHundred)
{
    Driver game = LaunchToBareScenes();
    UILoadGame::Init(true);
    int steps = 0;
    for (; *UILoadGame::currentProcess < 1; ++steps)
        UILoadGame::Process(0, 1, UILoadGame::OneStep);
    // With equal steps, 34 calls to reach 1 mean a step of at least 1/34 and less than 1/33. The
    // label stops at 98 although the progress is complete.
    EXPECT_EQ(steps, 34);
    EXPECT_EQ(UILoadGame::instance->percentLabel->Text(), "98");
    EXPECT_EQ(UILoadGame::instance->statusLabel->Text(), "Processing... please wait!");

    UILoadGame::Hide();
    // Hide only starts the animation, and the panel's content goes away when that ends.
    EXPECT_EQ(UILoadGame::instance->anim->Status(), UIAnimStatus::IsAnimationHide);
    game.Wait(0.5);
    EXPECT_EQ(game.Find("UILoadGame/anim"), nullptr);
}

TEST(LoadingPanel, RollsBackAndThenHides)
{
    Driver game = LaunchToBareScenes();
    UILoadGame::Init(true);
    // Half of the way from 0.2 to 0.6: 0.2 + 0.5 * 0.4 = 0.4, shown as 40.
    UILoadGame::Process(0.2f, 0.6f, 0.5f, "Going");
    EXPECT_EQ(UILoadGame::instance->percentLabel->Text(), "40");
    bool hidden = false;
    UILoadGame::instance->StartRoutine(UILoadGame::DoRollBack(Action::Unowned([&] { hidden = true; }), true, "Back"));
    // The routine takes its first step as soon as it is started, before any frame passes.
    EXPECT_EQ(UILoadGame::instance->percentLabel->Text(), "36");
    EXPECT_TRUE(game.WaitUntil([&] { return hidden; }, 2));
    // The roll back may end slightly below zero, so the check isn't for equality. The callback
    // comes after the hiding.
    EXPECT_LE(*UILoadGame::currentProcess, 0);
    EXPECT_EQ(UILoadGame::instance->statusLabel->Text(), "Back");
}

TEST(Messages, EveryDownloadErrorHasItsText)
{
    using enum LoadGameContent::DownloadStatus;
    Driver game = LaunchToBareScenes();
    for (const auto status : {FirstTime, TimeOut, NoInternet, Failed}) {
        LoadGameContent::ShowError(status);
        // Both waits matter: the box has to be fully shown before it can be tapped and fully
        // hidden before the next error, or that one would be dropped.
        game.Wait(0.5);
        ASSERT_TAP(game, "PopupMes/cancelButton");
        game.Wait(0.5);
    }
    // Looks through the log for a text that could not be found for one of the errors.
    EXPECT_FALSE(WasLogged("not found"));
}

} // namespace
} // namespace liftora
