/*
 * Measures the event dispatcher from both ends: posting one event to N listeners, and registering
 * N listeners to one event. Wallet is the listener in both. When posting, it registers itself
 * through OnEnable; when registering, it is kept inactive so that the timed loop can do that
 * itself. Both divide the round's time by N to give a cost for each listener.
 */
#include "Stage.h"

#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"

namespace liftora {
namespace {

struct Wallet final : Component {
    void OnEnable() override { Listen(this, EventID::OnShowFxClaimMoney, &Wallet::Credit); }
    // Adding to `total` gives each delivery a small effect.
    void Credit(const MessageFxMoney& message) { total += message.money; }

    double total = 0;
};

/// The budget is 10 ns for each listener, and no allocation.
void PostToListeners(benchmark::State& state)
{
    const Driver stage = EmptyStage();
    const int listeners = int(state.range());
    for (int i = 0; i < listeners; ++i)
        Scenes::Create("Wallet").Add<Wallet>();
    const std::size_t allocationsBefore = AllocationCount();
    // One post a round reaches all the wallets, so with 100 listeners a round makes 100 calls to
    // Credit.
    for ([[maybe_unused]] auto round : state)
        PostEvent(EventID::OnShowFxClaimMoney, MessageFxMoney{1});
    const auto allocations = double(AllocationCount() - allocationsBefore);
    state.counters["allocations"] = allocations;
    state.counters["each"] = TimePerItem(listeners);
}
BENCHMARK(PostToListeners)->Arg(1)->Arg(4)->Arg(100);

/// Registering N listeners to one event, and removing them again untimed. The cost of each should not grow with N.
void RegisterListeners(benchmark::State& state)
{
    const Driver stage = EmptyStage();
    const int listeners = int(state.range());
    std::vector<Wallet*> wallets;
    for (int i = 0; i < listeners; ++i) {
        Object& object = Scenes::Create("Wallet");
        // Switched off before the component is added, so that OnEnable does not register the
        // wallet ahead of the timed loop.
        object.SetActive(false);
        wallets.push_back(&object.Add<Wallet>());
    }
    for ([[maybe_unused]] auto round : state) {
        for (Wallet* wallet : wallets)
            RegisterListener(EventID::OnShowFxClaimMoney, {wallet, &Wallet::Credit});
        state.PauseTiming();
        // Each round must start with none of these registered, or the lists would grow from round
        // to round.
        for (Wallet* wallet : wallets)
            RemoveListener(EventID::OnShowFxClaimMoney, {wallet, &Wallet::Credit});
        state.ResumeTiming();
    }
    state.counters["each"] = TimePerItem(listeners);
}
BENCHMARK(RegisterListeners)->Arg(1000)->Arg(16000);

} // namespace
} // namespace liftora
