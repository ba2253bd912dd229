#include "Stage.h"
#include "support/Progress.h"

#include "game/framework/flow/SceneController.h"

#include <malloc.h>
#include <sys/resource.h>

namespace liftora {
namespace {

Driver FullestGym()
{
    DriverOptions options;
    options.prefs = {{"DoubleIncome", 1}};
    Driver game(SavedAt({.customer = 9, .level = 12}, std::move(options)));
    game.Wait(60);
    return game;
}

/// Nine champions, a trainer, every button and the real store. Compare it with BareSqliteCommit.
void FrameOfTheFullestGym(benchmark::State& state)
{
    Driver game = FullestGym();
    for ([[maybe_unused]] auto round : state)
        game.Frames(1);
}
BENCHMARK(FrameOfTheFullestGym)->MinTime(2);

/// A single value written in the fullest gym: its commit takes the save along, as it stands.
void SingleValueWithTheSave(benchmark::State& state)
{
    Driver game = FullestGym();
    int value = 0;
    for ([[maybe_unused]] auto round : state) {
        game.Prefs().SetInt("KEY_CURRENT_TAP_COUNT", ++value % 24);
        game.Prefs().Flush();
    }
    state.counters["saveBytes"] = double(game.Prefs().GetString("KEY_SAVE_DATA").size());
}
BENCHMARK(SingleValueWithTheSave)->MinTime(2);

void LaunchToTheGym(benchmark::State& state)
{
    const DriverOptions options = SavedAt();
    for ([[maybe_unused]] auto round : state)
        Driver(options).WaitForScene(AllSceneName::Gym);
}
BENCHMARK(LaunchToTheGym)->Unit(benchmark::kMillisecond);

/// Ten hours in the fullest gym, left for the arena and entered again a hundred times. Run it by itself, for the peak.
void MemoryOverTenHours(benchmark::State& state)
{
    const auto heapMb = [] { return double(mallinfo2().uordblks) / 1e6; };
    for ([[maybe_unused]] auto round : state) {
        Driver game = FullestGym();
        for (int visit = 1; visit <= 100; ++visit) {
            Scenes::Load(AllSceneName::Battle);
            game.Wait(10);
            Scenes::Load(AllSceneName::Gym);
            game.Wait(350);
            game.TakeEvents();
            if (visit == 10 || visit == 100)
                state.counters[fmt::format("heapMbAfter{}h", visit / 10)] = heapMb();
        }
        state.counters["faults"] = game.Faults();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakResidentMb"] = double(usage.ru_maxrss) / 1000;
}
BENCHMARK(MemoryOverTenHours)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace liftora
