/*
 * Keeps the player's balance in the saved user data and shows it in the gym. Add changes the
 * balance through AddCoinOtherScene, which also feeds the totals by source, and then refreshes the
 * display if a gym is running. Delayed payments wait in inFlight under a number until their timer,
 * a save or OnDisable lands them through Add. Popups that still owe a reward join the same save
 * and tally events through PayOnQuit. A pause or a quit sends the totals to analytics and empties
 * them.
 */
#include "game/gym/income/CoinManager.h"

#include "engine/world/ParticleSystem.h"
#include "game/data/save/DataManager.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/Util.h"
#include "game/gym/upgrades/UiScrollExercies.h"
#include "game/services/analytics/GameTracking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace liftora {

namespace {

constexpr double WelcomeGift = 100;

} // namespace

std::string_view Name(CoinPosition position)
{
    // The enumerator's integer value is the index, so the order must follow CoinPosition. A value
    // of 17 or more makes at() throw.
    static constexpr std::array<std::string_view, 17> Names{"NormalIncome", "Offline", "QuestDone", "CharRevenue",
        "LevelUp", "FightResultBack", "AdsCoinHome", "ShopFree", "ShopPackIAP", "SpecialOfferIAP", "VipTraining",
        "DailyLogin", "DailyVideo", "Quiz", "ExchangeGold", "UpgradeEx", "PopupUpgrade"};
    return Names.at(int(position));
}

double CoinManager::totalCoin()
{
    return DataManager::UserData()->totalCoin();
}

void CoinManager::Add(double numb, CoinPosition pos)
{
    // The balance and the totals change before the display is checked, so the money counts even
    // when there is no gym to show it.
    AddCoinOtherScene(numb, pos);
    if (!Instance || !Instance->IsRunning() || Instance->Owner().IsDestroying())
        return;
    Instance->ShowBalance();
    PostEvent(EventID::OnUpdateMoney);
    if (numb > 0)
        Instance->fxAddMoney->Play();
    Instance->Pulse();
}

void CoinManager::AddCoinOtherScene(double numb, CoinPosition pos)
{
    // std::clamp passes NaN through, so a single one would become the balance and spoil every
    // later sum.
    if (std::isnan(numb))
        return;
    // A balance of 30 with -50 added gives -20, which is stored as 0. A sum that overflows to
    // infinity is stored as the largest double.
    DataManager::UserData()->SetTotalCoin(std::clamp(totalCoin() + numb, 0.0, std::numeric_limits<double>::max()));
    if (numb > 0)
        UpdateTrackingCoinEarnList(numb, pos);
    else
        UpdateTrackingCoinSpentList(-numb, pos);
}

void CoinManager::AddAfter(float seconds, double numb, CoinPosition pos)
{
    // With no running component to hold the timer, the money is paid at once.
    if (!Instance || !Instance->IsRunning()) {
        AddCoinOtherScene(numb, pos);
        return;
    }
    // The timer keeps only this number, not the amount, so a payment that has landed early cannot
    // be paid again from the callback.
    const int flight = ++Instance->flights;
    Instance->inFlight[flight] = {pos, numb};
    Instance->AfterReal(seconds, [flight] { Instance->Land(flight); });
}

void CoinManager::PayOnQuit(Component& popup, CoinPosition pos, std::function<double()> amount)
{
    popup.Subscribe(DataManager::OnSaving(), [&popup, pos, amount] {
        // Ordinary saves pass by: the reward is paid this way only while the application is
        // quitting.
        if (Application::Current().IsQuitting() && !popup.Owner().IsDestroying()) {
            // Both subscriptions go before the payment, so a second save cannot pay again and a
            // tally cannot count money that is already in the balance.
            DataManager::OnSaving().Remove(&popup);
            DataManager::OnTallyingOwed().Remove(&popup);
            AddCoinOtherScene(amount(), pos);
        }
    });
    // What a quit would pay, a crash must keep too.
    popup.Subscribe(DataManager::OnTallyingOwed(), [&popup, amount = std::move(amount)](double& owed) {
        // The amount is worked out at each tally, so it follows a reward that changes while the
        // popup is open.
        if (!popup.Owner().IsDestroying())
            owed += amount();
    });
}

void CoinManager::Land(int flight)
{
    // extract takes the entry out before Add runs, so of the timer and an early landing, whichever
    // comes second finds nothing.
    if (const auto landed = inFlight.extract(flight))
        Add(landed.mapped().value, landed.mapped().coinPos);
}

void CoinManager::LandAllMoney()
{
    // Land erases the entry it pays, which would invalidate the iterator of a plain loop, so each
    // round starts again from the first one left.
    while (!inFlight.empty())
        Land(inFlight.begin()->first);
}

void CoinManager::UpdateTrackingCoinEarnList(double count, CoinPosition pos)
{
    if (Instance)
        AddTo(Instance->listCoinEarnTracking, count, pos);
    if (LeaderBoardManager::Instance)
        LeaderBoardManager::Instance->totalDollarEarnedThisSession += count;
}

void CoinManager::UpdateTrackingCoinSpentList(double count, CoinPosition pos)
{
    if (Instance)
        AddTo(Instance->listCoinSpentTracking, count, pos);
}

void CoinManager::AddTo(Totals& totals, double count, CoinPosition pos)
{
    // There is one entry for each position: 5 and then 7 from Quiz become a single 12.
    const auto total = std::ranges::find(totals, pos, &TrackingCoinEvent::coinPos);
    if (total == totals.end())
        totals.push_back({pos, count});
    else
        total->value += count;
}

void CoinManager::Report(Totals& totals, void (*log)(std::string_view, double))
{
    for (TrackingCoinEvent& total : totals) {
        // Taking the value out leaves 0, so a quit that follows a pause reports only what came in
        // between. Entries at 0 stay in the list and are skipped.
        if (total.value != 0)
            log(Name(total.coinPos), SaturateToInt(std::exchange(total.value, 0)));
    }
}

void CoinManager::HackUnlockChar()
{
    UiScrollExercies::Instance->UnlockAllChar();
}

void CoinManager::HackUnlocEx()
{
    UiScrollExercies::Instance->UnlockAllEx();
}

void CoinManager::OnEnable()
{
    Listen(this, EventID::OnLoadImcome, &CoinManager::OnLoadIncomeHandle, DispatcherType::Late);
    Listen(this, EventID::OnUpgradeExercise, &CoinManager::OnLoadIncomeHandle, DispatcherType::Late);
    Subscribe(DataManager::OnSaving(), &CoinManager::LandAllMoney);
    // A tally only sums the payments in flight and leaves them flying, whereas a save lands them.
    Subscribe(DataManager::OnTallyingOwed(), [this](double& owed) {
        for (const auto& flight : inFlight)
            owed += flight.second.value;
    });
    OnLoadIncomeHandle();
    // ShowBalance reads through the user data without a check, so it has to wait until there is
    // some.
    if (DataManager::UserData())
        ShowBalance();
}

void CoinManager::Start()
{
    if (DataManager::IsFirstTime())
        Add(WelcomeGift, CoinPosition::NormalIncome);
    OnLoadIncomeHandle();
}

void CoinManager::OnPause(bool paused)
{
    if (!paused)
        return;
    Report(listCoinEarnTracking, GameTracking::LogEventCoinEarn);
    Report(listCoinSpentTracking, GameTracking::LogEventCoinSpent);
}

void CoinManager::ShowBalance()
{
    txtCoin->SetText(Util::Convert(totalCoin()));
}

void CoinManager::OnLoadIncomeHandle()
{
    if (const PlayerData* player = DataManager::CurrentPlayer())
        txtIncome->SetText("+" + Util::Convert(player->totalIncome) + "/s");
}

void CoinManager::Pulse()
{
    Object& text = txtCoin->Owner();
    // Payments can come faster than the 0.18 seconds of a pulse. The old one is stopped so that
    // two do not fight over the scale, and since the last step goes to exactly 1, an interrupted
    // pulse leaves no lasting change in size.
    tween::Kill(text);
    tween::Sequence(text).Append(tween::Scale(text, 1.15f, 0.1f)).Append(tween::Scale(text, 1, 0.08f)).RealTime();
}

} // namespace liftora
