/*
 * Samples the position, scale and rotation of one object while tweens act on it, and compares them
 * with values worked out by hand. The fixture sets up the stage first and then creates the object
 * on it, and the tests advance time with game.Wait.
 */
#include "support/Testing.h"

namespace liftora {
namespace {

class Tweens : public testing::Test {
protected:
    float X() const { return thing.LocalPosition().x; }

    Driver game = EmptyStage();
    Object& thing = Scenes::Create("Thing");
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOutByDefault)
{
    // The start is read when the delay ends, so the move runs from 10 to 20. After 1 s it is half
    // done, and easing out gives 1 - 0.5 * 0.5 = 0.75 of the way: 17.5.
    tween::LocalMoveX(thing, 20, 1).Delay(0.5f);
    thing.SetLocalPosition({10, 0, 0});
    game.Wait(1);
    EXPECT_NEAR(X(), 17.5f, 0.01f);
    game.Wait(0.6);
    EXPECT_EQ(X(), 20);
    EXPECT_FALSE(tween::IsTweening(thing));
}

TEST_F(Tweens, KeepToTheirClockAndDieSilentlyWhenKilled)
{
    int completions = 0;
    Time::SetScale(0);
    // Stands still at scale 0 and is killed before time resumes. A wrong completion would add 100
    // and stand out from the single one expected.
    tween::LocalMoveX(thing, 1, 0.1f).Id(5).OnComplete(&thing, [&] { completions += 100; });
    tween::LocalMoveY(thing, 1, 0.1f).RealTime().OnComplete(&thing, [&] { ++completions; });
    game.Wait(1);
    tween::KillId(5);
    Time::SetScale(1);
    game.Wait(1);
    EXPECT_EQ(thing.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, LoopInEachOfTheThreeWays)
{
    const std::pair<LoopKind, float> cases[]
        = {{LoopKind::Restart, 2}, {LoopKind::Yoyo, 6}, {LoopKind::Incremental, 10}};
    // At 1.25 s the second loop is a quarter done, or 2 of 8: Restart gives 0 + 2, Yoyo 8 - 2,
    // Incremental 8 + 2.
    for (const auto& [kind, expected] : cases) {
        // The previous case's tween lasts 3 s and would still be moving the object.
        tween::Kill(thing);
        thing.SetLocalPosition(Vec3(0));
        tween::LocalMoveX(thing, 8, 1).Eased(Ease::Linear).Loops(3, kind);
        game.Wait(1.25);
        EXPECT_NEAR(X(), expected, 0.01f) << int(kind);
    }
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnAndCanRunBackAndForth)
{
    int calls = 0;
    tween::Sequence(thing)
        .Append(tween::LocalMoveX(thing, 10, 1).Eased(Ease::Linear))
        .Join(tween::Scale(thing, 2, 0.5f))
        .AppendCall({&thing, [&] { ++calls; }})
        .Append(tween::LocalMoveX(thing, 30, 1).Eased(Ease::Linear))
        .Loops(Tween::Forever, LoopKind::Yoyo);
    for (const float expected : {5, 10, 20, 30, 20, 10, 5, 0, 5, 10, 20}) {
        game.Wait(0.5);
        EXPECT_NEAR(X(), expected, 0.05f);
    }
    // Called at 1 s and 5 s, on the way forward; passing the same point backwards at 3 s adds
    // nothing.
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, PathsShakesAndTurnsEndWhereTheyShould)
{
    tween::Path(thing, {{5, 5, 0}, {10, 0, 0}}, 1).Eased(Ease::Linear);
    game.Wait(0.5);
    EXPECT_LT(glm::distance(thing.Position(), Vec3(5, 5, 0)), 0.05f);
    game.Wait(1);

    thing.SetLocalEuler({0, 0, 10});
    // Turns the short way, 40 degrees backwards through zero, so halfway is 10 - 20, or 350.
    tween::LocalRotate(thing, {0, 0, 330}, 1).Eased(Ease::Linear);
    tween::Shake(thing, 1, {.strength = 3});
    game.Wait(0.5);
    EXPECT_NEAR(thing.LocalEuler().z, 350, 0.1f);
    EXPECT_NE(thing.Position(), Vec3(10, 0, 0));
    game.Wait(1);
    EXPECT_LT(glm::distance(thing.Position(), Vec3(10, 0, 0)), 1e-4f);
}

} // namespace
} // namespace liftora
