/*
 * Exercises animation, the camera, particles and a falling body, each on an empty stage whose
 * clock the test advances. The animator tests share a fixture: a two-state controller slides one
 * bone to positions that differ for each clip, so the bone's x tells which clip is playing and how
 * far a fade has come, while a listener gathers the events that clips raise. The other tests build
 * their own objects.
 */
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Ragdoll.h"
#include "support/Testing.h"

namespace liftora {
namespace {

using Events = std::vector<std::string>;

/// Slides "Bone" along x.
std::shared_ptr<const AnimationClip> Slide(
    float from, float to, bool loops, std::vector<AnimationClip::Event> events = {})
{
    // One second long, with one track of two keys; with from equal to to, the bone simply holds a
    // position.
    return std::make_shared<const AnimationClip>(
        AnimationClip{1, loops, {{"Bone", {{from, 0, 0}, {to, 0, 0}}}}, std::move(events)});
}

struct AnimatorTest : testing::Test {
    AnimatorTest()
    {
        // Idle holds the bone at 1 and raises a step halfway through each loop. Hit has a variant
        // sliding from 10 to 20 and one holding 50, picks between them by Kind, and goes back to
        // Idle when done.
        animator.controller = std::make_shared<const AnimatorController>(AnimatorController{{
            {.name = "Idle", .clips = {Slide(1, 1, true, {{0.5f, "step"}})}, .fade = 0},
            {.name = "Hit",
                .clips = {Slide(10, 20, false, {{0.2f, "first"}, {0.25f, "second"}}), Slide(50, 50, false)},
                .variantParameter = "Kind",
                .next = "Idle",
                .fade = 0.2f},
        }});
        animator.clipEvent.Add(&animator, [this](std::string_view name) { events.emplace_back(name); });
    }

    float PosedX()
    {
        // Frames advance the states but leave the bone alone until something asks for a pose, so
        // the tests have to ask.
        animator.Pose();
        return bone.LocalPosition().x;
    }

    Driver stage = EmptyStage();
    Object& actor = Scenes::Create("Actor");
    Object& bone = actor.AddChild("Bone");
    Animator& animator = actor.Add<Animator>();
    Events events;
};

TEST_F(AnimatorTest, FadesIntoTheTriggeredVariantAndReturns)
{
    stage.Frames(2);
    EXPECT_EQ(bone.LocalPosition().x, 0) << "nothing moves until it is drawn";
    EXPECT_EQ(PosedX(), 1);

    // Kind is beyond the two variants there are, and still selects the second one.
    animator.SetFloat(AnimatorId("Kind"), 7);
    animator.SetTrigger(AnimatorId("Hit"));
    // Six frames are 0.1 s, half of the 0.2 s fade, so the bone is midway between 1 and 50: 25.5.
    stage.Frames(6);
    EXPECT_NEAR(PosedX(), 25.5f, 0.1f);
    stage.Frames(10);
    EXPECT_EQ(PosedX(), 50);
    stage.Wait(1);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, RaisesEachEventOnceHoweverLongTheFrames)
{
    Time::SetScale(100);
    // Three frames at scale 100 cover 3 * 100 / 60 = 5 s, or five loops of Idle, each passing its
    // step once.
    stage.Frames(3);
    EXPECT_EQ(events, Events(5, "step"));

    events.clear();
    animator.SetTrigger(AnimatorId("Hit"));
    stage.Frames(1);
    EXPECT_EQ(events, (Events{"first", "second"}));
}

TEST_F(AnimatorTest, DropsTheEventsOfAStateThatAListenerLeavesAndTriggersThatAreReset)
{
    animator.OnEvent("first", {&animator, [this] { animator.Play("Idle"); }});
    // One frame now covers 20 / 60 = 0.33 s, past both events of Hit at 0.2 and 0.25. The listener
    // leaves the state at the first, so the second must not follow.
    animator.speed = 20;
    animator.Play("Hit");
    stage.Frames(1);
    EXPECT_EQ(events, Events{"first"});

    animator.SetTrigger(AnimatorId("Hit"));
    animator.ResetTrigger(AnimatorId("Hit"));
    stage.Frames(1);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST(Camera, MapsBetweenTheWorldAndTheScreen)
{
    const Driver stage = EmptyStage();
    Object& object = Scenes::Create("Camera");
    object.SetLocalPosition({1, 2, -5});
    object.SetLocalEuler({15, 20, 0});
    auto& camera = object.Add<Camera>();
    camera.isMain = true;
    camera.lensShift = {0, 0.5f};

    // A point straight ahead lands at the same place however the camera is turned. The lens shift
    // moves its y but not its x, and z gives the distance, 4.
    const Vec3 ahead = camera.WorldToScreen(object.ToWorld({0, 0, 4}));
    EXPECT_LT(glm::distance(ahead, Vec3(360, 960, 4)), 0.01f);
    const Vec3 corner = camera.WorldToScreen(camera.ScreenToWorld({700, 30}, 9));
    EXPECT_LT(glm::distance(corner, Vec3(700, 30, 9)), 0.01f);

    EXPECT_EQ(Camera::Main(), &camera);
    object.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Particles, BurstFlowAndEndWithoutTouchingTheGamesRandomness)
{
    Driver stage = EmptyStage();
    auto& system = Scenes::Create("Sparks").Add<ParticleSystem>();
    system.emitter = {.duration = 1, .rate = 10, .bursts = {{0, 20}}, .lifetime = 2, .timeBase = TimeBase::Real};
    int stops = 0;
    system.stopped.Add(&system, [&stops] { ++stops; });
    // A copy taken before the particles run; if they drew from the game's stream, its next number
    // would differ from the copy's.
    RandomStream untouched = Random::Stream();

    Time::SetScale(0);
    system.Play();
    stage.Wait(1.5);
    // 20 from the burst and 10 from one second of flow, with none older than the lifetime of 2 s.
    // Game time stands still, so this also shows that the system runs on real time.
    EXPECT_NEAR(double(system.Particles().size()), 30, 1);
    stage.Wait(2);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST(Ragdoll, StandsWhileKinematicAndTopplesWhenStruck)
{
    Driver stage = EmptyStage();
    Object& trunk = Scenes::Create("Trunk");
    trunk.SetLocalPosition({0, 1, 0});
    auto& body = trunk.Add<RigidBody>();
    body.isKinematic = true;
    body.center = {0, 0.6f, 0};
    int touches = 0;
    body.collided.Add(&body, [&](Object&) {
        ++touches;
        body.isKinematic = false;
    });
    Object& ball = Scenes::Create("Ball");
    ball.Add<SphereCollider>();

    stage.Wait(1);
    EXPECT_EQ(trunk.Position().y, 1);
    // The height of the body's centre, 1 + 0.6, and to its left, so the push sends it over to the
    // right.
    ball.SetLocalPosition({-0.5f, 1.6f, 0});
    stage.Wait(4);
    // The ball stays where it is, yet the contact is reported once. Its listener is what releases
    // the body to fall.
    EXPECT_EQ(touches, 1);
    EXPECT_NEAR(body.WorldCenter().y, body.radius, 0.02f);
    EXPECT_GT(body.WorldCenter().x, 0.3f);
}

} // namespace
} // namespace liftora
