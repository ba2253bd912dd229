#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace liftora {

std::string_view Name(CoinPosition position);

/// The wallet. Every change of the balance goes through it: it shows the balance, announces the change, and keeps a
/// total for each source and sink, which it reports when the application pauses or quits.
class CoinManager : public Component {
public:
    static inline Ref<CoinManager> Instance;

    Ref<Label> txtCoin;
    Ref<Label> txtIncome;
    Ref<ParticleSystem> fxAddMoney;

    static double totalCoin();
    /// Where flying money heads; empty outside the gym.
    static Ref<Object> tfTxtCoin() { return Instance ? &Instance->txtCoin->Owner() : nullptr; }

    /// Earns a positive amount and spends a negative one. The balance stops at 0.
    static void Add(double numb, CoinPosition pos);
    /// The same with no display, for when the gym is not loaded.
    static void AddCoinOtherScene(double numb, CoinPosition pos);
    /// Adds after `seconds` of real time, or sooner if the game is saved or the gym is left: always exactly once.
    static void AddAfter(float seconds, double numb, CoinPosition pos);
    /// For an open popup's plain reward: if the game quits while `popup` is enabled, `amount` goes into the last save.
    static void PayOnQuit(Component& popup, CoinPosition pos, std::function<double()> amount);

    static void UpdateTrackingCoinEarnList(double count, CoinPosition pos);
    static void UpdateTrackingCoinSpentList(double count, CoinPosition pos);

    // For developers.
    static void Hack(double numb) { Add(numb, CoinPosition::NormalIncome); }
    static void HackUnlockChar();
    static void HackUnlocEx();

private:
    struct TrackingCoinEvent {
        CoinPosition coinPos;
        double value;
    };
    using Totals = std::vector<TrackingCoinEvent>;

    static void AddTo(Totals& totals, double count, CoinPosition pos);
    static void Report(Totals& totals, void (*log)(std::string_view, double));

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { LandAllMoney(); }
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    void ShowBalance();
    /// Shows the customer's income.
    void OnLoadIncomeHandle();
    void Pulse();
    void Land(int flight);
    void LandAllMoney();

    Totals listCoinEarnTracking;
    Totals listCoinSpentTracking;
    std::map<int, TrackingCoinEvent> inFlight;
    int flights = 0;
};

} // namespace liftora
