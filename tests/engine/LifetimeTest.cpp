/*
 * Drives an empty stage frame by frame and checks when the engine calls back into components,
 * routines, timers, tweens and signals, and when it stops doing so. Two helper components supply
 * the evidence: Witness appends its hooks to the shared string trace, and Actor counts in steps
 * how far its routines got. A test creates objects, lets game run some frames or seconds, and then
 * compares the trace or the count. Because trace is a global, the fixture empties it before a
 * test, and a test that checks it in stages takes it with TakeTrace.
 */
#include "support/Testing.h"

#include "engine/core/Timer.h"
#include "engine/world/AudioSource.h"

namespace liftora {
namespace {

std::string trace;

std::string TakeTrace()
{
    // Emptying it here lets the next check see just the hooks that ran after this one.
    return std::exchange(trace, {});
}

/// Writes each of its hooks into the trace, after its object's name.
struct Witness final : Component {
    void Note(const char* hook) const { trace += Owner().Name() + hook + " "; }
    void Awake() override { Note(":awake"); }
    void OnEnable() override { Note(":enable"); }
    void Start() override { Note(":start"); }
    void Update() override { Note(":update"); }
    void LateUpdate() override { Note(":late"); }
    void OnDisable() override { Note(":disable"); }
    void OnDestroy() override { Note(":destroy"); }
    void OnQuit() override { Note(":quit"); }
};

struct Actor final : Component {
    // StopSelf stops itself through this handle, so the test has to store the result of
    // StartRoutine here before the routine resumes.
    Task task;
    int steps = 0;

    Routine Count()
    {
        for (;;) {
            // The count comes before the wait, and StartRoutine runs a routine up to its first
            // wait, so steps is 1 as soon as it returns.
            ++steps;
            co_await NextFrame();
        }
    }
    Routine StopSelf(bool destroyOwner)
    {
        // This wait hands control back to the test, which needs it to store task.
        co_await NextFrame();
        destroyOwner ? Owner().Destroy() : task.Stop();
        // Neither stopping nor destroying cuts the running code short: this step still counts, and
        // the routine ends at the wait below, which leaves steps at 1.
        ++steps;
        co_await NextFrame();
        ++steps;
    }
    Routine Sleep(Wait wait)
    {
        co_await wait;
        ++steps;
    }
    Routine Tick(Wait wait)
    {
        for (;;) {
            co_await wait;
            ++steps;
        }
    }
    Routine Fail(std::string message)
    {
        co_await NextFrame();
        throw std::runtime_error(message);
    }
    // Sleep adds 1, then the exception from Fail comes out through the co_await and ends this
    // routine too, so the last increment is not reached.
    Routine Nest()
    {
        co_await Sleep(Seconds(0.5f));
        co_await Fail("an inner routine has failed, with a message too long to be stored in place");
        ++steps;
    }
};

class Runtime : public testing::Test {
protected:
    // The body runs after game is initialised, so anything traced while the stage was set up is
    // wiped as well.
    Runtime() { trace.clear(); }
    static Actor& NewActor() { return Scenes::Create("Actor").Add<Actor>(); }

    Driver game = EmptyStage();
};

TEST_F(Runtime, HooksRunInTreeOrderOnceTheTreeIsBuilt)
{
    Object& root = Scenes::Build(Scenes::ActiveRoot(), "a", [](Object& a) {
        a.AddChild("b").Add<Witness>();
        a.AddChild("c").Add<Witness>().SetActive(false);
        a.Add<Witness>();
        EXPECT_EQ(trace, "");
    });
    // The parent comes before its child although its Witness was added last, and both awake before
    // either is enabled. The inactive c gets no hook yet.
    EXPECT_EQ(TakeTrace(), "a:awake b:awake a:enable b:enable ");
    game.Frames(1);
    EXPECT_EQ(TakeTrace(), "a:start b:start a:update b:update a:late b:late ");

    root.Find("c")->SetActive(true);
    // Switching the root off before a frame has run leaves c awake and enabled but not started.
    // Its start stays owed and comes at the end of this test, while a and b do not start twice.
    root.SetActive(false);
    game.Frames(1);
    EXPECT_EQ(TakeTrace(), "c:awake c:enable a:disable b:disable c:disable ");
    root.SetActive(true);
    game.Frames(1);
    EXPECT_EQ(TakeTrace(), "a:enable b:enable c:enable c:start a:update b:update c:update a:late b:late c:late ");
}

TEST_F(Runtime, AHoldRunsOnlyWhatIsInsideItsFrontUntilTheFrontGoes)
{
    Object& front = Scenes::Create("front");
    front.AddChild("inside").Add<Witness>();
    Scenes::Create("outside").Add<Witness>();
    game.Frames(1);
    TakeTrace();

    Application::Current().HoldWhileActive(front);
    Scenes::Create("new").Add<Witness>();
    game.Frames(2);
    // An object created during the hold awakes and is enabled at once, but its start waits until
    // front is inactive.
    EXPECT_EQ(TakeTrace(), "new:awake new:enable inside:update inside:late inside:update inside:late ");
    front.SetActive(false);
    game.Frames(1);
    EXPECT_EQ(TakeTrace(), "inside:disable new:start outside:update new:update outside:late new:late ");
}

TEST_F(Runtime, DestroyWaitsForTheEndOfTheFrameAndThenEveryRefIsStale)
{
    const Ref<Witness> witness = Scenes::Create("a").Add<Witness>();
    game.Frames(1);
    TakeTrace();
    witness->Owner().Destroy();
    EXPECT_TRUE(witness);
    game.Frames(1);
    EXPECT_EQ(TakeTrace(), "a:disable a:destroy ");

    // New objects may take over the storage of the destroyed ones, and the old reference must not
    // mistake them for its witness.
    Scenes::Create("takes the freed slots").Add<Actor>();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Owner(), std::logic_error);
}

TEST_F(Runtime, ALoadKeepsOnlyWhatAskedToStayAndAKillRunsNoHooks)
{
    Scenes::Register("Next", [](Object& root) { root.AddChild("new").Add<Witness>().SetEnabled(false); });
    Scenes::Register("Extra", [](Object&) {});
    const Ref<Object> kept = Scenes::Create("kept");
    kept->KeepAcrossScenes();
    const Ref<Object> left = Scenes::Create("left");

    Scenes::LoadInBackground("Next");
    game.Frames(5);
    EXPECT_GT(Scenes::Progress(), 0);
    ASSERT_TRUE(game.WaitForScene("Next"));
    Scenes::LoadAdditive("Extra");
    game.Frames(1);
    EXPECT_EQ(Scenes::OpenNames(), (std::vector<std::string>{"Next", "Extra"}));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(left);

    // The witness was disabled while its scene was built, so it awakes without being enabled.
    // Taking the trace here also makes the check after the kill meaningful.
    EXPECT_EQ(TakeTrace(), "new:awake ");
    game.Kill();
    EXPECT_EQ(trace, "");
    game.Relaunch();
    Scenes::Create("a").Add<Witness>();
    game.Quit();
    EXPECT_EQ(trace, "a:awake a:enable a:quit a:disable a:destroy ");
}

TEST_F(Runtime, ARoutineMayStopItselfOrDestroyItsOwner)
{
    Actor& stopper = NewActor();
    stopper.task = stopper.StartRoutine(stopper.StopSelf(false));
    const Ref<Actor> destroyer = NewActor();
    const Task doomed = destroyer->StartRoutine(destroyer->StopSelf(true));
    game.Frames(3);
    EXPECT_EQ(stopper.steps, 1);
    EXPECT_FALSE(stopper.task);
    EXPECT_FALSE(destroyer);
    EXPECT_FALSE(doomed);
}

TEST_F(Runtime, DeactivationEndsRoutinesButNotDelayedCalls)
{
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Count());
    EXPECT_EQ(actor.steps, 1);
    actor.After(0.1f, [] { trace += "survived "; });
    // Due after 1 s, but the owner is destroyed after about 0.53 s (0.5 s and two frames), so this
    // call must not come.
    actor.After(1, [] { trace += "outlived its owner "; });
    actor.SetActive(false);
    game.Wait(0.5);
    actor.SetActive(true);
    game.Frames(2);
    // Activating the actor again does not revive its routine: the count is still the one made by
    // StartRoutine.
    EXPECT_EQ(actor.steps, 1);
    actor.Owner().Destroy();
    game.Wait(1);
    EXPECT_EQ(trace, "survived ");
}

TEST_F(Runtime, CallbacksOfWhatIsGoneAreSkipped)
{
    Actor& gone = NewActor();
    Actor& staying = NewActor();
    Signal<> signal;
    signal.Add(&gone, [] { trace += "listener "; });
    tween::Scale(gone.Owner(), 2, 0.1f).OnComplete(&staying, [] { trace += "lost target "; });
    // Here the target lives and the callback's owner does not: the tween still runs to its end, as
    // the scale of 2 checked below shows, and just the callback is skipped.
    tween::Scale(staying.Owner(), 2, 0.1f).OnComplete(&gone, [] { trace += "lost owner "; });
    StartTimer(0.1f, {&gone, [] { trace += "timer "; }});
    StartTimer(0.1f, {&staying, [] { trace += "disposed "; }}).Stop();
    gone.Owner().Destroy();
    game.Wait(1);
    signal();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(staying.Owner().LocalScale(), Vec3(2));
}

TEST_F(Runtime, GameTimeFollowsTheScaleAndSeesLittleOfAStall)
{
    Actor& onGameTime = NewActor();
    Actor& onRealTime = NewActor();
    Time::SetScale(2);
    onGameTime.StartRoutine(onGameTime.Sleep(Seconds(1)));
    onRealTime.StartRoutine(onRealTime.Sleep(RealSeconds(1)));
    // At scale 2 one game second takes half a real one, or 30 frames of 1/60 s, so frame 29 is too
    // early and frame 30 is due. The real-time sleep takes 60 frames.
    game.Frames(29);
    EXPECT_EQ(onGameTime.steps, 0);
    game.Frames(1);
    EXPECT_EQ(onGameTime.steps, 1);
    game.Frames(29);
    EXPECT_EQ(onRealTime.steps, 0);
    game.Frames(1);
    EXPECT_EQ(onRealTime.steps, 1);

    Time::SetScale(1);
    game.Away(600);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 600);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
}

TEST_F(Runtime, AShortWaitInALoopKeepsItsRateAndSkipsAStall)
{
    struct Case {
        Wait wait;
        int stepsInASecond;
    };
    // A wait of 0.02 s is longer than one frame, so measuring it afresh from the frame that ended
    // the last one would take two frames and give 30 steps a second, not 50. A wait of 0.01 s is
    // held to one step a frame, hence 60.
    for (const Case& each : {Case{RealSeconds(0.02f), 50}, Case{RealSeconds(0.04f), 25}, Case{Seconds(0.05f), 20},
             Case{RealSeconds(0.3f), 3}, Case{RealSeconds(0.01f), 60}}) {
        SCOPED_TRACE(each.wait.seconds);
        Actor& actor = NewActor();
        actor.StartRoutine(actor.Tick(each.wait));
        game.Frames(60);
        EXPECT_NEAR(actor.steps, each.stepsInASecond, 1);

        game.Away(10);
        const int afterTheStall = actor.steps;
        // Making up for 10 s away at 50 steps a second would add 500 steps; at most about two are
        // allowed.
        EXPECT_LE(afterTheStall, each.stepsInASecond + 2) << "caught up with the time away";
        game.Frames(60);
        EXPECT_NEAR(actor.steps - afterTheStall, each.stepsInASecond, 1);
        actor.Owner().Destroy();
    }
}

TEST_F(Runtime, FaultsAreCountedAndTheFrameGoesOn)
{
    ExpectFaults(5);
    Actor& actor = NewActor();
    actor.StartRoutine(actor.Nest());
    actor.After(0, [] { Template("UI/Nothing").Create(); });
    Scenes::Load("Nowhere");
    Scenes::Create("Picture").Add<Image>("no/such/sprite");
    EXPECT_FALSE(AudioClip::Load("no/such/clip"));
    Actor& bystander = NewActor();
    bystander.StartRoutine(bystander.Count());
    game.Frames(60);

    EXPECT_EQ(actor.steps, 1);
    // One count at the start and one for each of the 60 frames: the faults around it cost this
    // routine no frame.
    EXPECT_EQ(bystander.steps, 61);
    for (const char* named : {"an inner routine", "UI/Nothing", "Nowhere", "no/such/sprite", "no/such/clip"})
        EXPECT_TRUE(WasLogged(named)) << named;
}

TEST_F(Runtime, APoolHandsOutEachCopyOnceAndAsNew)
{
    Template::Register("Spark", [](Object& spark) { spark.SetLocalScale(3); });
    Object& first = Pool::Spawn("Spark", Scenes::ActiveRoot());
    first.SetLocalScale(9);
    Pool::Recycle(first);
    // The second call must not put the copy into the pool twice, or the two spawns below would
    // both return first.
    Pool::Recycle(first);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(&Pool::Spawn("Spark", Scenes::ActiveRoot()), &first);
    EXPECT_EQ(first.LocalScale(), Vec3(3));
    EXPECT_NE(&Pool::Spawn("Spark", Scenes::ActiveRoot()), &first);
}

TEST_F(Runtime, PerRunStateStartsAfreshAtEachLaunch)
{
    // Being static, the object itself outlives the relaunch, so the 7 can come back only by a
    // reset at launch.
    static PerRun<int> counter{7};
    *counter = 8;
    game.Relaunch();
    EXPECT_EQ(*counter, 7);
}

} // namespace
} // namespace liftora
