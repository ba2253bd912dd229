/*
 * Tests the framework that game objects talk through: the event bus, observers, game states and
 * character timers, and with them sounds and pooled effects. Most tests let each handler append a
 * letter to a string, so one comparison checks which handlers ran, how often and in what order.
 * The bus tests change the listeners while a post is running, to pin down which changes that post
 * still sees. Each test starts from an empty stage, and most create the components they need
 * themselves.
 */
#include "engine/world/AudioSource.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/effects/AutoHide.h"
#include "game/framework/effects/SCR_Pool.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"
#include "game/framework/events/Observer.h"
#include "game/framework/fsm/Character.h"
#include "game/framework/state/GameManagerBase.h"
#include "support/Testing.h"

namespace liftora {
namespace {

constexpr EventID Event = EventID::OnAttack;

// Each handler leaves its own mark, so the string shows both order and number of calls. Answer
// takes its payload by reference and writes to it, which shows whether the sender's own object
// arrives.
struct Ear final : Component {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void Fail() { throw std::runtime_error("broken"); }
    void Answer(MessageAttack& attack) { attack.victim = Owner(); }

    std::string heard;
};

// Puts the component on an object of its own, so no two share an owner.
template <class T>
T& Make()
{
    return Scenes::Create("Thing").Add<T>();
}

TEST(EventBus, RunsTablesInOrderAndRemovesOneCopy)
{
    const Driver stage = EmptyStage();
    // Before the first listener is registered, a post throws.
    EXPECT_ANY_THROW(PostEvent(Event));
    Ear& ear = Make<Ear>();
    // Registered first but in the late table, so it runs last: the first post gives "aab".
    // Removing one of the two equal A entries makes the second "ab", and removing Fail, which
    // isn't registered, changes nothing.
    RegisterListener(Event, {&ear, &Ear::B}, DispatcherType::Late);
    RegisterListener(Event, {&ear, &Ear::A});
    RegisterListener(Event, {&ear, &Ear::A});
    PostEvent(Event);
    RemoveListener(Event, {&ear, &Ear::A});
    RemoveListener(Event, {&ear, &Ear::Fail});
    PostEvent(Event);
    EXPECT_EQ(ear.heard, "aabab");

    RegisterListener(Event, {&ear, &Ear::Fail});
    // A runs before Fail throws, and the exception ends the post before the late table, so only
    // one "a" is added.
    EXPECT_THROW(PostEvent(Event), std::runtime_error);
    EXPECT_EQ(ear.heard, "aababa");

    // A new dispatcher takes over with empty tables, so the old listeners hear nothing.
    Make<EventDispatcher>();
    PostEvent(Event);
    EXPECT_EQ(ear.heard, "aababa");
}

TEST(EventBus, APostKeepsTheListThatItStartedWith)
{
    const Driver stage = EmptyStage();
    Ear& ear = Make<Ear>();
    // Disabling the component drops what Listen attached, but the running post still calls A. The
    // second post finds only B, which RegisterListener added and which doesn't depend on the
    // component being enabled.
    Listen(&ear, Event, [&ear] {
        ear.SetEnabled(false);
        RegisterListener(Event, {&ear, &Ear::B});
    });
    Listen(&ear, Event, &Ear::A);
    PostEvent(Event);
    PostEvent(Event);
    EXPECT_EQ(ear.heard, "ab");
}

TEST(EventBus, APostOutlivesTheListsThatANestedPostClears)
{
    const Driver stage = EmptyStage();
    Ear& ear = Make<Ear>();
    RegisterListener(Event, {&ear, [&ear] {
                                 PostEvent(EventID::OnDamage);
                                 ear.heard += 'x';
                             }});
    // The nested post empties all the tables while the outer one is still running. The outer post
    // must finish its own list, giving "xa", and the second post finds nobody.
    RegisterListener(EventID::OnDamage, {&ear, [] { EventDispatcher::Instance->ClearAllListener(); }});
    RegisterListener(Event, {&ear, &Ear::A});
    PostEvent(Event);
    PostEvent(Event);
    EXPECT_EQ(ear.heard, "xa");
}

TEST(EventBus, AHandlerMayJoinLaterTablesAndOtherEventsDuringAPost)
{
    const Driver stage = EmptyStage();
    Ear& ear = Make<Ear>();
    RegisterListener(Event, {&ear, [&ear] {
                                 // The late table is read only when its turn comes, so B still
                                 // runs in this very post, after A.
                                 RegisterListener(Event, {&ear, &Ear::B}, DispatcherType::Late);
                                 // Enough new events to move whatever holds them.
                                 for (int other = 1000; other < 1100; ++other)
                                     RegisterListener(EventID(other), {&ear, &Ear::A});
                             }});
    RegisterListener(Event, {&ear, &Ear::A});
    PostEvent(Event);
    EXPECT_EQ(ear.heard, "ab");
    PostEvent(EventID(1099));
    EXPECT_EQ(ear.heard, "aba");
}

TEST(EventBus, HandsOverThePayloadItselfAndRefusesAnother)
{
    const Driver stage = EmptyStage();
    Ear& ear = Make<Ear>();
    Listen(&ear, Event, &Ear::Answer);
    MessageAttack attack;
    // Passed by pointer, so the victim set by the handler can be read here. A payload of another
    // type must throw rather than be reinterpreted.
    PostEvent(Event, &attack);
    EXPECT_EQ(attack.victim.Get(), &ear.Owner());
    EXPECT_THROW(PostEvent(Event, 3), std::invalid_argument);
}

/// Counts the copies of the handlers that hold it, which is what copying a list of listeners costs.
struct CopyCounter {
    static inline int copies = 0;
    CopyCounter() = default;
    CopyCounter(const CopyCounter&) { ++copies; }
    CopyCounter& operator=(const CopyCounter&)
    {
        ++copies;
        return *this;
    }
};

TEST(EventBus, RegisteringAndRemovingCopyNoOtherListener)
{
    const Driver stage = EmptyStage();
    constexpr int Count = 2000;
    std::vector<Ear*> ears;
    for (int i = 0; i < Count; ++i)
        ears.push_back(&Make<Ear>());
    const auto handler = [counter = CopyCounter()] {};
    CopyCounter::copies = 0;
    for (Ear* ear : ears)
        RegisterListener(Event, {ear, handler});
    // A list copied for each newcomer makes about Count * Count / 2 copies.
    EXPECT_LT(CopyCounter::copies, 4 * Count);

    CopyCounter::copies = 0;
    for (Ear* ear : ears)
        RemoveListener(Event, {ear, handler});
    EXPECT_LT(CopyCounter::copies, 4 * Count);
}

TEST(EventBus, KeepsOrderAndTheLastEqualListenerAcrossManyRemovals)
{
    const Driver stage = EmptyStage();
    Ear& ear = Make<Ear>();
    std::string heard;
    const auto hear = [&heard](char letter) { return [&heard, letter] { heard += letter; }; };
    // Handlers of one type made from one owner are equal, so removing "x" takes the last of its copies.
    std::vector<Ear*> ears;
    for (int i = 0; i < 100; ++i) {
        ears.push_back(&Make<Ear>());
        RegisterListener(Event, {ears.back(), &Ear::A});
    }
    RegisterListener(Event, {&ear, hear('x')});
    RegisterListener(Event, {&ear, &Ear::B});
    // Empties the list from the front, so the last of the hundred ears, x and B must keep their
    // places while those before them vanish.
    for (int i = 0; i < 99; ++i)
        RemoveListener(Event, {ears[i], &Ear::A});
    // Removing a handler that isn't there must not take another one of the same owner.
    RemoveListener(Event, {&ear, &Ear::Fail});
    RegisterListener(Event, {&ear, &Ear::A});
    PostEvent(Event);
    EXPECT_EQ(ears[99]->heard, "a");
    // A was registered after B and has to run after it, even though many places in front had
    // become free.
    EXPECT_EQ(ear.heard, "ba");
    EXPECT_EQ(heard, "x");
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ(ears[i]->heard, "") << i;
}

TEST(EventBus, ListenersRegisteredOrRemovedDuringAPostChangeOnlyLaterPosts)
{
    const Driver stage = EmptyStage();
    Ear& ear = Make<Ear>();
    std::vector<Ear*> others;
    for (int i = 0; i < 64; ++i)
        others.push_back(&Make<Ear>());
    // Enough newcomers to need more room while the post runs the list.
    RegisterListener(Event, {&ear, [&others] {
                                 // Each ear swaps A for B while the post is running. The first
                                 // post still calls the old A. The second calls the B added by the
                                 // first, and the further B that it adds itself would only be
                                 // heard by a third.
                                 for (Ear* other : others) {
                                     RemoveListener(Event, {other, &Ear::A});
                                     RegisterListener(Event, {other, &Ear::B});
                                 }
                             }});
    for (Ear* other : others)
        RegisterListener(Event, {other, &Ear::A});
    PostEvent(Event);
    for (Ear* other : others)
        EXPECT_EQ(other->heard, "a");
    PostEvent(Event);
    for (Ear* other : others)
        EXPECT_EQ(other->heard, "ab");
}

// Moves on to Play from inside the Ready callback, so one state change is nested in another. The
// any_cast throws if Ready was sent with a different payload.
struct Manager final : GameManagerBase<Manager> {
    void ReadyGame(const std::any& data) override
    {
        seen += std::to_string(std::any_cast<MessageGSReady>(data).stageIndex);
        GameStateManager::Play();
    }
    void PlayGame(const std::any&) override { seen += " play"; }

    std::string seen;
};

TEST(Observer, KeepsTopicsApartAndCallsAnObserverOnce)
{
    const Driver stage = EmptyStage();
    auto& observer = Make<Observer<char>>();
    Ear& ear = Make<Ear>();
    const auto hear = [&ear](char letter) { ear.heard += letter; };
    observer.AddObserver("one", &ear, hear);
    // The same owner on the same topic again must not lead to a second call. Neither 'b' on
    // another topic nor 'c' after the removal may be heard, which leaves one "a".
    observer.AddObserver("one", &ear, hear);
    observer.Notify("one", 'a');
    observer.Notify("two", 'b');
    observer.RemoveObserver("one", &ear);
    observer.Notify("one", 'c');
    EXPECT_EQ(ear.heard, "a");
}

TEST(GameState, TellsOfChangesOnlyAndRemembersEveryWrite)
{
    Driver stage = EmptyStage();
    // Without a manager in the scene the call does nothing, and the state reads None.
    GameStateManager::Play();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);

    Make<GameStateManager>();
    Manager& manager = Make<Manager>();
    stage.Frames(1);
    GameStateManager::Ready(MessageGSReady{2});
    // The manager has already gone on to Play during the call, so the state before the current one
    // is Ready.
    EXPECT_EQ(GameStateManager::LastState(), GameState::Ready);
    GameStateManager::Play();
    // Play is written over Play. The last state records that write, but the listeners aren't told
    // again, so " play" appears only once.
    EXPECT_EQ(GameStateManager::LastState(), GameState::Play);
    EXPECT_EQ(manager.seen, "2 play");
}

// Opens up the state machine inherited from Character so that the test can drive it directly.
struct Actor final : Character {
    using Character::fsm;
};

TEST(Character, ATimerStateEndsOnceAndADelayedCallIsReplaced)
{
    Driver stage = EmptyStage();
    Make<EventDispatcher>();
    Actor& actor = Make<Actor>();
    TimerFiniteState state(actor, actor.fsm, 1);
    std::string log;
    state.OnDone = {&actor, [&log] { log += "done"; }};
    actor.fsm.ChangeState(state);
    actor.DelayCall(0.2f, {&actor, [&log] { log += "first "; }});
    // Replaces the pending call, so "first " is never logged.
    actor.DelayCall(1.5f, {&actor, [&log] { log += "second "; }});

    Time::SetScale(0.5f);
    // At half speed 1.9 seconds are 0.95 of game time. The one-second state is still running,
    // while the 1.5-second call has fired, so the delay follows real time and the state follows
    // game time. Three more seconds end the state, once.
    stage.Wait(1.9);
    EXPECT_EQ(log, "second ");
    stage.Wait(3);
    EXPECT_EQ(log, "second done");
}

TEST(Sound, EffectsOverlapAndObeyTheirSwitch)
{
    Driver stage = EmptyStage();
    Object& manager = Make<SoundManager>().Owner();
    SoundManager::Play("upgrade");
    SoundManager::Play("upgrade");
    SoundManager::Play("nothing");
    // Two plays of one sound need a source each to overlap. The unknown name adds no source, only
    // a log entry.
    EXPECT_EQ(manager.ChildCount(), 2);
    EXPECT_TRUE(WasLogged("no sound file with the name [nothing]"));

    stage.Wait(3);
    Prefs().SetInt("BtnSound", 2);
    SoundManager::Play("upgrade");
    // Zero shows two things: the finished sources were removed, and with the switch at 2 no new
    // one is made.
    EXPECT_EQ(manager.ChildCount(), 0);
}

TEST(Sound, ReusableSourcesServeFirstAndCanBeSilenced)
{
    Driver stage = EmptyStage();
    auto& manager = Make<SoundManager>();
    // Set before InitSoundObjTempList, which creates the reusable sources from it.
    manager.soundObjTempList = 1;
    manager.InitSoundObjTempList();
    const auto& reusable = manager.Owner().Child(0).Require<AudioSource>();
    SoundManager::Play("win");
    SoundManager::Play("lose");
    // "win" holds the only reusable source, so "lose" gets a temporary one named after the sound.
    EXPECT_EQ(manager.Owner().Child(1).Name(), "TempAudio - lose");
    SoundManager::StopSound("lose");
    // Stopping one sound must leave the other's source alone. The reusable source is silenced
    // through its volume and is not destroyed.
    EXPECT_EQ(reusable.Volume(), manager.soundVolume);
    SoundManager::StopSound("win");
    EXPECT_EQ(reusable.Volume(), 0);
}

TEST(Effects, APooledCopyHidesItselfAndIsUsedAgain)
{
    Driver stage = EmptyStage();
    Template::Register("Puff", [](Object& root) { root.Add<AutoHide>(); });
    Object& first = SCR_Pool::GetFreeObject("Puff");
    // The first copy is still active, so the pool has to hand out a different one.
    EXPECT_NE(&SCR_Pool::GetFreeObject("Puff"), &first);

    stage.Wait(0.8);
    // Hidden by hand before its time, the copy is free again and comes back on the next request.
    first.SetActive(false);
    EXPECT_EQ(&SCR_Pool::GetFreeObject("Puff"), &first);
    stage.Wait(0.8);
    // The countdown must restart with each use: 1.6 seconds after the first use the copy is still
    // visible, and it hides between 0.8 and 1.1 seconds after the second.
    EXPECT_TRUE(first.IsActive());
    stage.Wait(0.3);
    EXPECT_FALSE(first.IsActive());
}

} // namespace
} // namespace liftora
