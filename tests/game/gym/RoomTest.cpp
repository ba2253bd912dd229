/*
 * Plays the gym through a Driver and checks what the room then holds: its parts and camera after
 * wins, the machines of an exercise, the champions' walks, the turning view and the trainer's
 * lines. InGym builds a new game for each test, and the live objects are reached by name or
 * through static Instance pointers. Changes reach the scene through events and frames, so each
 * check follows a wait or a few frames where the effect takes time.
 */
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/features/main/UIMainScreen.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/gym/room/CameraIdleManager.h"
#include "game/gym/room/CharUnlockedIdle.h"
#include "game/gym/room/MachineController.h"
#include "game/gym/room/PTController.h"
#include "game/gym/room/WorkOutRoom.h"
#include "support/Fight.h"

namespace liftora {
namespace {

/// A letter for each part of the room: 'U' upgraded, 'd' default.
std::string RoomLook()
{
    // The letters keep the order of listObjRoomLv2, so the character at index n tells of part n.
    // Two revealed parts read "UUddd".
    std::string look;
    for (const Ref<Object>& part : WorkOutRoom::Instance->listObjRoomLv2)
        look += part->IsActive() ? 'U' : 'd';
    return look;
}

// One round for each win: fight, return, watch the reveal, restart. The expected string gains one
// 'U' a round and is carried over the restart, so a part that was shown but not saved fails the
// last check of its round.
TEST(Room, EachWinOfTheFirstCustomerRevealsItsPart)
{
    Driver game = InGym({.fullyTrained = true});
    std::string look = "ddddd";
    for (int part = 0; part < LadderLength; ++part) {
        StartFight(game);
        FightToResult(game);
        ASSERT_TAP(game, "winBackBtn");
        // The room is tested for null first, since the condition may be asked while the gym is
        // still loading after the fight.
        ASSERT_TRUE(game.WaitUntil([] { return WorkOutRoom::Instance && WorkOutRoom::Instance->isUpgradeRoom; }));
        // The reveal is under way but its part has not changed yet, so the look is still that of
        // the round before. The main screen is away meanwhile.
        EXPECT_EQ(RoomLook(), look);
        EXPECT_FALSE(game.Find("UIMainScreen"));

        look[part] = 'U';
        ASSERT_TRUE(game.WaitUntil([&] { return RoomLook() == look; }, 5)) << RoomLook();
        // Fetched anew in each round, because the relaunch at the round's end replaces the game
        // that owned the last camera.
        const Camera& camera = *CameraIdleManager::Instance->camIdle;
        // The last part is shown by widening the view to 90. The earlier ones move the camera to a
        // listed position, which is why the list is not indexed for the last.
        if (part == LadderLength - 1)
            EXPECT_EQ(camera.fieldOfView, 90);
        else
            EXPECT_EQ(camera.Owner().LocalPosition(), WorkOutRoom::Instance->listPosUpgradeRoom1[part]);

        ASSERT_TRUE(game.WaitUntil([] { return !WorkOutRoom::Instance->isUpgradeRoom; }, 6));
        EXPECT_EQ(camera.Owner().LocalPosition(), Vec3(0));
        EXPECT_EQ(camera.fieldOfView, 60);
        EXPECT_TRUE(game.Find("UIMainScreen"));
        // Gives the list of exercises time to scroll before its offset is read.
        game.Wait(0.5);
        EXPECT_GT(game.Find("UiScrollExercies/content")->Rect().AnchoredPosition().y, 100) << "past finished exercises";

        game.Relaunch();
        EnterGym(game);
        EXPECT_EQ(RoomLook(), look) << "after a restart";
    }
}

TEST(Room, TheMachineFollowsTheExerciseAndItsLevel)
{
    Driver game = InGym({.customer = 9});
    // Sets an exercise's level, announces it and returns the digits of the machine parts then
    // shown. With levelMax at 100, one machine level is 20 exercise levels: 2.5 gives level 50 and
    // 5 gives the maximum, 100.
    const auto shownLevels = [&](int index, float machineLevel) {
        ExerciseData& exercise = DataManager::ExercisesAsset().At(index);
        exercise.levelMax = 100;
        exercise.level = int(machineLevel * 20);
        PostEvent(EventID::OnChangeExercies, exercise);
        game.Frames(3);
        EXPECT_EQ(game.Find("Trainee/Model")->Require<Animator>().StateName(), exercise.id);
        std::string shown;
        for (const SkinnedMeshRenderer* part : game.Find("Trainee/Machines")->AllInChildren<SkinnedMeshRenderer>()) {
            // Counts a part if it is running and its root bone lies inside the trainee. The last
            // character of its name is its machine level.
            if (part->IsRunning() && part->rootBone->IsInside(*game.Find("Trainee")))
                shown += part->Owner().Name().back();
        }
        return shown;
    };
    constexpr int Squat = 2, InnerThigh = 7;
    // The two machines differ in kind. At 2.5 the squat's parts add up to "012", while the inner
    // thigh's replace one another and leave "2".
    EXPECT_EQ(shownLevels(Squat, 2.5f), "012");
    EXPECT_EQ(shownLevels(InnerThigh, 2.5f), "2");
    EXPECT_EQ(shownLevels(Squat, 0), "0");
    // The full level still shows part 4, so the last part also serves the very top of the range.
    EXPECT_EQ(shownLevels(InnerThigh, 5), "4");
    EXPECT_EQ(shownLevels(InnerThigh, 1), "1") << "as when another customer takes over";
    // Counted after five switches, so that machines left behind by earlier ones would show up
    // here.
    EXPECT_EQ(game.Find("Trainee/Machines")->ChildCount(), 3);
}

TEST(Room, NineChampionsTrainAndWalkForAnHour)
{
    Driver game = InGym({.customer = 9});
    ASSERT_EQ(game.Count("CharUnlockedIdle"), 9);
    EXPECT_EQ(RoomLook(), "UUUUU");

    const CharUnlockedIdle& champion = game.Find("CharUnlockedIdle")->Require<CharUnlockedIdle>();
    const WorkOutRoom& room = *WorkOutRoom::Instance;
    // The places where somebody may stand, read once before anyone moves: the origin and the three
    // lists of spots.
    std::vector<Vec3> standing{Vec3(0)};
    for (const auto* places : {&room.listPosCharUnlocked, &room.posList, &room.posGirlList}) {
        for (const Ref<Object>& place : *places)
            standing.push_back(place->Position());
    }
    std::set<std::string> states;
    constexpr int FramesPerSecond = 4; // Coarse, to keep the hour short.
    // 14400 frames of a quarter of a second each make the hour.
    for (int frame = 0; frame < 3600 * FramesPerSecond; ++frame) {
        Application::Current().Frame(1.0f / FramesPerSecond);
        const std::string_view state = champion.anim->StateName();
        states.emplace(state);
        // In a state named "Boy_WK_..." the champion must be at his own spot, within 0.01. In the
        // others he may stray up to about 2.5.
        const float strayed = glm::length(champion.Owner().LocalPosition());
        ASSERT_LT(strayed, state.starts_with("Boy_WK_") ? 0.01f : 2.51f);
        for (const Ref<Object>& spot : room.listPosCharUnlocked) {
            const Vec3 walker = spot->Children().front()->Position();
            // His own spot is among the standing places and is passed over by exact equality. From
            // the rest he must keep more than 0.8.
            for (const Vec3 other : standing)
                ASSERT_TRUE(other == spot->Position() || glm::distance(walker, other) > 0.8f)
                    << "he walks into someone";
        }
    }
    EXPECT_EQ(states.size(), 14u);
}

TEST(Room, ADragTurnsTheViewWithinItsLimitsAndATapShowsSpeedLines)
{
    Driver game = InGym();
    const CameraIdleManager& view = *CameraIdleManager::Instance;
    // The view may turn from 320 through 0 to 40 degrees. A turn of 200 is held at 40 and one of
    // 315 at 320, while 350 and 20 lie inside and stay.
    for (const auto& [turn, held] : {std::pair{200.0f, 40.0f}, {315, 320}, {350, 350}, {20, 20}})
        EXPECT_EQ(view.LimitTurn(turn), held);

    game.Drag({360, 900}, {500, 400}, 0.3);
    EXPECT_EQ(view.camDrag->LocalEuler().y, 0) << "it began on the interface";
    game.Drag({150, 400}, {600, 400}, 0.5);
    EXPECT_NEAR(view.camDrag->LocalEuler().y, 320, 0.01f);
    game.Drag({150, 400}, {600, 400}, 0.03);
    EXPECT_NEAR(view.camDrag->LocalEuler().y, 320, 0.01f) << "a flick stays at its own limit";

    // No separate tap is made: the lines are there after the drags above, and gone two seconds
    // later.
    EXPECT_TRUE(game.Find("fxSpeed"));
    game.Wait(2);
    EXPECT_FALSE(game.Find("fxSpeed"));
}

TEST(Room, ATrainerTypesHerLinesInTurnAndWalksHerRound)
{
    Driver game = InGym();
    PlayerPrefSave::IsDoubleIncome.Set(true);
    UIMainScreen::Instance->SpawnGirlPt();
    game.Frames(2);
    PTController& trainer = game.Find("PT_Girl")->Require<PTController>();
    const WorkOutRoom& room = *WorkOutRoom::Instance;
    const std::string longLine = "Go on, one more!";
    // The accented letter takes two bytes in UTF-8, so typing byte by byte would show a broken
    // step between "H" and "Hé".
    trainer.talkListContents = {"Hé!", longLine};

    // Starts with an empty entry, so back() is valid at the first comparison. Both lists grow
    // together, and an index means the same letter in each.
    std::vector<std::string> typed{""};
    std::vector<double> typedAt{0};
    game.WaitUntil([&] {
        if (const auto text = game.Text("girlTalk"); text && *text != typed.back()) {
            typed.push_back(*text);
            typedAt.push_back(Time::Elapsed(TimeBase::Real));
        }
        // The 16 letters of the long line make 21 entries: the empty one, three for "Hé!", 16, and
        // the "H" with which the first line comes round again.
        return typed.size() == 3 + longLine.size() + 2;
    });
    std::vector<std::string> expected{"", "H", "Hé", "Hé!"};
    for (std::size_t length = 1; length <= longLine.size(); ++length)
        expected.push_back(longLine.substr(0, length));
    expected.push_back("H");
    EXPECT_EQ(typed, expected);
    constexpr double SecondsPerLetter = 0.04;
    // From entry 4, the long line's first letter, to entry 19, its last: 15 gaps of 0.04 s, or 0.6
    // s, give or take a frame.
    const double typing = typedAt[3 + longLine.size()] - typedAt[4];
    EXPECT_NEAR(typing, SecondsPerLetter * double(longLine.size() - 1), 1.0 / 60) << "letters a second";
    EXPECT_TRUE(game.WaitUntil(
        [&] { return glm::distance(trainer.Owner().Position(), room.posGirlList[0]->Position()) < 0.001f; }, 200));

    game.WaitUntil([&] { return game.Find("girlTalk") != nullptr; });
    // No frame passes before the check, so switching her off must itself take the text away.
    trainer.SetActive(false);
    EXPECT_FALSE(game.Find("girlTalk"));
}

} // namespace
} // namespace liftora
