/*
 * Plays tweens, effect components and animator behaviours on an empty stage and compares what the
 * objects show with values expected at fixed moments. Each test makes its own Driver and moves
 * time on with Wait or Frames; time stands between those calls, so a check straight after a start
 * sees the state the start itself left. Two tests also set the time scale to zero, which tells
 * motion that follows game time from motion that does not.
 */
#include "engine/ui/ContentFitter.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "game/framework/effects/AnimationHelper.h"
#include "game/framework/effects/AutoHide.h"
#include "game/framework/effects/TextEffects.h"
#include "game/framework/fsm/AnimationStateMachine.h"
#include "game/framework/state/GameStateManager.h"
#include "game/framework/ui/UIAnimation.h"
#include "game/framework/util/BehaviorController.h"
#include "game/framework/util/TransformTween.h"
#include "support/Testing.h"

namespace liftora {
namespace {

// Gives every state one default-constructed clip, replacing any the caller put in, so a test has
// to name only its states. The list is taken by value because it is edited here and then moved
// into the shared controller.
Animator& AddAnimator(Object& object, std::vector<AnimatorController::State> states)
{
    for (AnimatorController::State& state : states)
        state.clips = {std::make_shared<AnimationClip>()};
    auto& animator = object.Add<Animator>();
    animator.controller = std::make_shared<AnimatorController>(AnimatorController{std::move(states)});
    return animator;
}

TEST(OneShotTweens, ReachTheirTurningPointAndEndOnTime)
{
    using T = TransformTween;
    using Read = float (*)(const Object&);
    const Read scale = [](const Object& o) { return o.LocalScale().x; };
    const Read depth = [](const Object& o) { return o.LocalPosition().z; };
    const Read height = [](const Object& o) { return o.LocalPosition().y; };
    // Folds the angle into -180 to 180, so a turn below zero reads as a small negative number: 358
    // becomes -2 and 270 becomes -90, the values the "turn" and "spin" rows expect.
    const Read angle = [](const Object& o) { return std::remainder(o.LocalEuler().z, 360.0f); };
    const Read alpha = [](const Object& o) { return o.Require<Image>().color.a; };
    // Both moments of a row count from the start of the tween, not from one another; the loop
    // below turns them into waits.
    struct Moment {
        double time;
        float value;
    };
    const struct {
        const char* name;
        void (*start)(Object&, Action done);
        Read read;
        Moment midway, end;
        // False where the starter drops its done argument, as "pulse" and "grow" do. The flag must
        // then still be false after the end.
        bool callsBack;
    } cases[] = {
        {"pulse", [](Object& o, Action) { T::DoScale(o, 0.5f, 2, 10, 1, true); }, scale, {4.5, 2}, {11, 0.5f}, false},
        {"grow", [](Object& o, Action) { UIAnimation::DoScale(o, 2, 10, 5, false); }, scale, {1.75, 1.125f}, {3.5, 2},
            false},
        {"lunge", [](Object& o, Action done) { T::DoMoveZ(o, -1, 2, 10, 1, true, done); }, depth, {8, 2}, {11, -1},
            true},
        {"push", [](Object& o, Action done) { T::DoMoveZ(o, -1, 2, 10, 1, false, done); }, depth, {6, 1.75f}, {11, 2},
            true},
        {"turn", [](Object& o, Action done) { T::DoRotateZ(o, 358, 10, 1, done); }, angle, {4.5, -1}, {8, -2}, true},
        {"spin", [](Object& o, Action done) { T::DoRotate(o, 4, 2, done); }, angle, {5, -90}, {8, 0}, true},
        {"jump", [](Object& o, Action done) { T::DoJump(o, 4, 2, 3, done); }, height, {4, 3}, {8, 0}, true},
        {"shake", [](Object& o, Action done) { T::DoShakeScreen(o, 2, 9, 1, done); }, height, {0.9, 0}, {3, 0}, true},
        {"fade", [](Object& o, Action done) { UIAnimation::DoAlpha(o.Require<Image>(), 0.2f, 1, 4, 9, false, done); },
            alpha, {2, 0.9f}, {4, 1}, true},
        {"flash", [](Object& o, Action done) { UIAnimation::DoAlpha(o.Require<Image>(), 0.2f, 1, 10, 1, true, done); },
            alpha, {4.5, 0.6f}, {11, 0.2f}, true},
    };
    for (const auto& tween : cases) {
        SCOPED_TRACE(tween.name);
        Driver stage = EmptyStage();
        Scenes::Create("State").Add<GameStateManager>();
        Object& object = Scenes::Create("Thing").Add<Image>().Owner();
        bool done = false;
        tween.start(object, Action::Unowned([&done] { done = true; }));
        stage.Wait(tween.midway.time);
        EXPECT_NEAR(tween.read(object), tween.midway.value, 0.05);
        // Stops 0.1 before the end to show that the callback has not come early, then goes 0.1
        // past it. For "pulse" the three stops fall at 4.5, 10.9 and 11.1 seconds.
        stage.Wait(tween.end.time - tween.midway.time - 0.1);
        EXPECT_FALSE(done);
        stage.Wait(0.2);
        EXPECT_NEAR(tween.read(object), tween.end.value, 0.001);
        EXPECT_EQ(done, tween.callsBack);
    }
}

TEST(OneShotTweens, ANumberCountsUpAndEndsOnItsValue)
{
    Driver stage = EmptyStage();
    Scenes::Create("State").Add<GameStateManager>();
    auto& label = Scenes::Create("Score").Add<Label>();
    // The starting value is written at once and without the format, hence "0" and not "x0". Later
    // ticks use the format, and after 1.6 seconds the label rests on exactly 300.
    UIAnimation::DoNumber(label, 0, 300, "x{0}");
    EXPECT_EQ(label.Text(), "0");
    stage.Wait(1.4);
    EXPECT_EQ(label.Text(), "x298");
    stage.Wait(0.2);
    EXPECT_EQ(label.Text(), "x300");
}

TEST(BehaviorController, AScaleStopsAMoveButNotATurnAndOneMoveIgnoresTheTimeScale)
{
    Driver stage = EmptyStage();
    auto& mover = Scenes::Create("Mover").Add<BehaviorController>();
    const Object& object = mover.Owner();
    mover.MoveUpdate({10, 0, 0}, 1);
    mover.RotationUpdate({0, 0, 90}, 1);
    stage.Wait(0.5);
    // Comes halfway through a one-second move to x = 10, so x must stay at 5 from here on, while
    // the turn started beside it still reaches its full 90 degrees.
    mover.ScaleUpdate(Vec3(2));
    stage.Wait(1);
    EXPECT_NEAR(object.LocalPosition().x, 5, 0.01);
    EXPECT_NEAR(object.LocalEuler().z, 90, 0.01);
    EXPECT_EQ(object.LocalScale().x, 2);

    Time::SetScale(0);
    // The overload that takes an ease follows game time and gets nowhere at scale zero. The one
    // without an ease, called next, still arrives at x = 2.
    mover.MoveUpdateToPos({1, 0, 0}, 0.5f, Ease::InQuad, nullptr);
    stage.Wait(1);
    EXPECT_NEAR(object.LocalPosition().x, 5, 0.01);
    mover.MoveUpdateToPos({2, 0, 0}, 0.5f, nullptr);
    stage.Wait(1);
    EXPECT_EQ(object.LocalPosition().x, 2);
}

TEST(Effects, BlinkingAndTurningGoOnWhileGameTimeStands)
{
    Driver stage = EmptyStage();
    Object& object = Scenes::Create("Light");
    auto& blinker = object.Add<OnOffObject>();
    blinker.timeOn = 0.5f;
    blinker.timeOff = 0.25f;
    object.Add<AutoRound>().speed = 100;
    Time::SetScale(0);
    // With 0.5 on and 0.25 off, the stops at 0.3, 0.6 and 0.9 seconds fall in the on, off and
    // second on phase. Being off shows as a scale of zero; the object is not looked up as
    // inactive.
    for (const float shown : {1.0f, 0.0f, 1.0f}) {
        stage.Wait(0.3);
        EXPECT_EQ(object.LocalScale().x, shown);
    }
    // 0.9 seconds at speed 100 make 90 degrees, and the turn runs towards negative angles, so it
    // reads as 270.
    EXPECT_NEAR(object.LocalEuler().z, 270, 0.1);
}

TEST(Effects, AFloatingTextRisesAndServesAgain)
{
    Driver stage = EmptyStage();
    Template::Register("Text", [](Object& root) { root.Add<Label>(); });
    auto& manager = Scenes::Create("Texts").Add<TextMeshEffectManager>();
    manager.textMesh = "Text";
    manager.initialPoolSize = 1;
    // The manager needs this frame to fill its pool of one before a text is asked for.
    stage.Frames(1);
    manager.DoAnimation("+1", colors::White, {0, 5, 0});
    const Ref<Object> copy = stage.Find("Texts/Label");
    stage.Wait(0.2);
    EXPECT_NEAR(copy->Position().y, 5.96, 0.01);
    stage.Wait(0.1);
    EXPECT_FALSE(copy->IsActive());
    // With a single copy in the pool, the second text must land on the object that has just gone
    // inactive; the Ref taken earlier proves it is the same one.
    manager.DoAnimation("+2", colors::White, {0, 5, 0});
    EXPECT_EQ(copy->Require<Label>().Text(), "+2");
}

TEST(Effects, AFitterIsSwitchedBackOnAndFitsTheNewText)
{
    Driver stage = EmptyStage();
    Object& object = AddCanvas().AddChild("Text");
    auto& helper = object.Add<ContentSizeHelper>();
    helper.contentText = object.Add<Label>("one");
    helper.contentSizeFitter = object.Add<ContentFitter>();
    stage.Frames(2);
    // Measured after two frames so that the fitter has already sized the single line; otherwise
    // the comparison below would have no sound starting height.
    const float oneLine = object.Rect().Size().y;
    helper.contentText->SetText("one\ntwo");
    stage.Frames(4);
    EXPECT_TRUE(helper.contentSizeFitter->IsEnabled());
    EXPECT_GT(object.Rect().Size().y, oneLine);
}

TEST(Effects, AnImplosionDrawsItsParticlesInAndPutsItselfAway)
{
    Driver stage = EmptyStage();
    Template::Register("Burst", [](Object& root) {
        auto& particles = root.Add<ParticleSystem>();
        // One particle with no speed of its own and a lifetime far beyond the test: whatever
        // distance it covers comes from MoveParticle, and it cannot die before the pull is over.
        particles.emitter = {.bursts = {{0, 1}}, .lifetime = 9, .speed = 0};
        root.Add<MoveParticle>().particleSystem = particles;
    });
    auto& burst = Pool::Spawn<MoveParticle>("Burst", Scenes::ActiveRoot());
    burst.target = Scenes::Create("Target");
    burst.target->SetPosition({10, 0, 0});
    burst.MoveTarget();
    stage.Wait(1.05);
    EXPECT_GT(burst.particleSystem->Particles().at(0).position.x, 8);
    stage.Wait(0.2);
    EXPECT_FALSE(burst.Owner().IsActive());
}

TEST(Animators, AStateMarksItsMomentAndAMachineFollowsTheFigure)
{
    Driver stage = EmptyStage();
    AnimationStateMachine* behaviour = nullptr;
    // The state takes ownership of the behaviour, while the raw pointer stays behind for the
    // checks. It may be used only as long as the figure's animator lives.
    const auto makeBehaviour = [&behaviour] {
        auto made = std::make_unique<AnimationStateMachine>();
        made->triggerAt = 0.5f;
        behaviour = made.get();
        return made;
    };
    Object& figure = Scenes::Build(Scenes::ActiveRoot(), "Figure", [&](Object& root) {
        auto& shown = root.Add<AnimShowUi>();
        // The behaviour hangs on "Rival" alone, so its trigger going off shows that isBot made the
        // figure play parram2 instead of parram1.
        shown.anim = AddAnimator(root, {{.name = "Own"}, {.name = "Rival", .makeBehaviour = makeBehaviour}});
        shown.parram1 = "Own";
        shown.parram2 = "Rival";
        shown.isBot = true;
        auto& link = root.Add<MotionTimeAnim>();
        link.animPlayer = shown.anim;
        link.animMachine = AddAnimator(root.AddChild("Machine"), {{.name = "Work"}});
    });
    stage.Wait(0.4);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_FALSE(behaviour->isTrigger);
    stage.Wait(0.2);
    EXPECT_TRUE(behaviour->isTrigger);
    // The second animator is handed the figure's progress: 0.4 + 0.2 seconds into the state,
    // motion_time reads about 0.6. The trigger point of 0.5 lies between the two waits.
    EXPECT_NEAR(figure.Require<MotionTimeAnim>().animMachine->GetFloat(AnimatorId("motion_time")), 0.6, 0.02);
}

} // namespace
} // namespace liftora
