/*
 * Measures what a frame costs with 10,000 live objects under different loads, and what a small
 * commit to SQLite costs, bare and through Preferences. FrameOf lets a function equip each object,
 * runs a few frames untimed, then times single frames and compares the allocation count from
 * before and after. The two storage benchmarks write one changing number a round, so their times
 * can be set side by side.
 */
#include "Stage.h"

#include <sqlite3.h>

namespace liftora {
namespace {

constexpr int Alive = 10'000;

struct Counter final : Component {
    void Update() override { ++count; }
    int count = 0;
};

// Its routine suspends once a frame and counts on being resumed, so the cost measured is that of
// waking a coroutine.
struct Looper final : Component {
    void Start() override { StartRoutine(Loop()); }
    Routine Loop()
    {
        for (;; ++count)
            co_await NextFrame();
    }
    int count = 0;
};

struct Sleeper final : Component { };

/// Times frames of a scene with 10,000 objects that `equip` has set up.
void FrameOf(benchmark::State& state, void (*equip)(Object&))
{
    Driver game = EmptyStage();
    for (int i = 0; i < Alive; ++i)
        equip(Scenes::Create("Thing"));
    // One-off work on the new objects, such as starting their routines, is to be over before the
    // allocations are counted and the clock runs.
    game.Frames(3);
    const std::size_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto round : state)
        game.Frames(1);
    const auto allocations = double(AllocationCount() - allocationsBefore);
    // The total for the whole run, not for each frame: 2 allocations a frame over 500 rounds show
    // as 1000.
    state.counters["allocations"] = allocations;
    state.counters["each"] = TimePerItem(Alive);
}

BENCHMARK_CAPTURE(FrameOf, IdleObjects, [](Object& object) { object.Add<Sleeper>(); });
BENCHMARK_CAPTURE(FrameOf, UpdatingComponents, [](Object& object) { object.Add<Counter>(); });
BENCHMARK_CAPTURE(FrameOf, Routines, [](Object& object) { object.Add<Looper>(); });
BENCHMARK_CAPTURE(FrameOf, Tweens, [](Object& object) { tween::LocalMove(object, {1, 2, 3}, 1e5f); });

/// The yardstick for everything that touches the store.
void BareSqliteCommit(benchmark::State& state)
{
    const TemporaryFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() + "/bare.db").c_str(), &database);
    // The single row inserted here gets rowid 1, which the UPDATE below relies on. With WAL and
    // synchronous=NORMAL a commit appends to the log without a disk sync each time.
    sqlite3_exec(database,
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE t(v); INSERT INTO t VALUES(0)", nullptr,
        nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(database, "UPDATE t SET v = ? WHERE rowid = 1", -1, &update, nullptr);
    double value = 0;
    for ([[maybe_unused]] auto round : state) {
        sqlite3_bind_double(update, 1, value += 0.25);
        // No transaction is open, so each step commits by itself.
        sqlite3_step(update);
        // A statement that has been stepped must be reset before it takes a new binding.
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    sqlite3_close(database);
}
BENCHMARK(BareSqliteCommit);

/// One small value committed beside a stored save whose length in bytes is the argument.
void OneKeyFlush(benchmark::State& state)
{
    const TemporaryFolder folder;
    Preferences preferences(folder.Path() + "/preferences.db");
    preferences.SetString("save", std::string(state.range(0), 'x'));
    float value = 0;
    for ([[maybe_unused]] auto round : state) {
        preferences.SetFloat("time", value += 0.25f);
        preferences.Flush();
    }
}
// Two sizes of save, 100 bytes and a million, show whether the neighbour's length weighs on the
// commit of a small value.
BENCHMARK(OneKeyFlush)->ArgName("saveBytes")->Arg(100)->Arg(1'000'000);

} // namespace
} // namespace liftora
