/*
 * Checks how scenes are opened, stacked and swapped, by comparing the list of open scenes after
 * the requests have had frames to complete. StageWith registers the scenes by name, and the tests
 * then load them through SceneController or SceneHelper.
 */
#include "game/framework/flow/SceneController.h"
#include "support/Testing.h"

namespace liftora {
namespace {

using Names = std::vector<std::string>;

Driver StageWith(const Names& scenes)
{
    Driver stage = EmptyStage();
    for (const std::string& name : scenes)
        Scenes::Register(name, [](Object& root) { root.AddChild("Marker"); });
    return stage;
}

TEST(SceneController, OpensEachSceneOnceAndForgetsSubScenesWithTheirScene)
{
    Driver stage = StageWith({"A", "B", "Side"});
    SceneController::OpenScene("A");
    stage.Frames(1);
    const Ref<Object> marker = stage.Find("Marker");
    // Opening the current scene again must not reload it: a reload would destroy the marker found
    // above.
    SceneController::OpenScene("A");
    SceneController::OpenSubScene("Side");
    SceneController::OpenSubScene("Side");
    stage.Frames(2);
    EXPECT_TRUE(marker);
    EXPECT_EQ(Scenes::OpenNames(), (Names{"A", "Side"}));

    SceneController::OpenScene("B");
    // Side was open under A. If that were still remembered, this request would be ignored and only
    // B would be listed.
    SceneController::OpenSubScene("Side");
    stage.Frames(2);
    EXPECT_EQ(Scenes::OpenNames(), (Names{"B", "Side"}));
    SceneController::CloseSubScene("Side");
    stage.Frames(2);
    EXPECT_EQ(Scenes::OpenNames(), Names{"B"});
}

TEST(SceneHelper, SwapsTheSecondSceneAndMakesItActive)
{
    Driver stage = StageWith({"Level_1", "Level_2"});
    const std::string first = Scenes::ActiveName();
    auto& helper = Scenes::Create("Helper").Add<SceneHelper>();
    // Idle loads Level_1, then play replaces it with Level_2, while the starting scene stays open
    // beneath both.
    for (const bool play : {false, true}) {
        helper.StartRoutine(play ? helper.LoadPlayScene() : helper.LoadIdleScene());
        ASSERT_TRUE(stage.WaitUntil([] { return *SceneHelper::doneLoadScene; }));
        stage.Frames(1);
        const std::string second = play ? "Level_2" : "Level_1";
        EXPECT_EQ(Scenes::OpenNames(), (Names{first, second}));
        EXPECT_EQ(Scenes::ActiveName(), second);
        EXPECT_TRUE(*SceneHelper::isLoaded);
    }
}

} // namespace
} // namespace liftora
