/*
 * Piles income ticks into a row of deposits and keeps the row in step with two stored values, the
 * tick count and the list of dollar amounts. UpdateDollarDeposit adds a tick to the last stack or
 * starts a new one, and OnClaimDollar sends a stack's money to the wallet. Both take stacks out
 * through TakeOff, which renumbers the rest and closes the gap. SpawnDollarDeposit sets
 * loadedUnder and rebuilds the row, so it must run before ticks are added or values saved.
 */
#include "game/gym/income/DollarRegisterManager.h"

#include "engine/storage/Json.h"
#include "engine/world/ParticleSystem.h"
#include "game/features/main/GameUIManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/Singleton.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/DollarDeposit.h"
#include "game/gym/income/EffectManager.h"

#include <algorithm>

namespace liftora {

namespace {

constexpr float CascadeStep = 0.25f; ///< Seconds of real time.

std::vector<double> StoredValues()
{
    const auto values = ParseNumberList(DollarRegisterManager::ListDollarDepositValue());
    // The list is taken whole or not at all: one negative or NaN value discards it.
    const bool isSound = values && std::ranges::all_of(*values, [](double value) { return value >= 0; });
    return isSound ? *values : std::vector<double>();
}

} // namespace

void DollarRegisterManager::Awake()
{
    KeepFirst(Instance, *this);
}

void DollarRegisterManager::Start()
{
    if (ListDollarDepositValue().empty())
        ListDollarDepositValue.Set("[]");
}

void DollarRegisterManager::OnPause(bool paused)
{
    if (paused)
        SaveDollarDepositValue();
}

void DollarRegisterManager::UpdateDollarDeposit()
{
    if (!CharacterIdle::Instance)
        return;
    // Until the row is tied to a gym, a call only rebuilds it from the store and adds no tick.
    if (!loadedUnder) {
        SpawnDollarDeposit();
        return;
    }

    int count = CurrentTapCount() + 1;
    // Only a full last stack forces one off, since otherwise the tick still fits. With 8 stacks of
    // 3, the count goes from 24 to 24 + 1 - 3 = 22.
    if (listDollarDeposit.size() >= MostDeposits && listDollarDeposit.back()->isMax) {
        DestroyObj(TakeOff(0));
        count -= DollarDeposit::Capacity;
    }
    CurrentTapCount.Set(count);

    const double amount = CharacterIdle::Instance->finalIncome;
    PostEvent(EventID::OnShowFxAddMoney, amount);
    const int size = int(listDollarDeposit.size());
    if (size > 0 && !listDollarDeposit.back()->isMax) {
        // The level goes up first because LoadData picks the picture and sets isMax from it.
        ++listDollarDeposit.back()->levelStack;
        listDollarDeposit.back()->LoadData(size - 1, amount);
    } else {
        ObjDollarDeposit(size).InitData(size);
    }
    // The values go with the count, so that a crash never leaves one without the other.
    SaveDollarDepositValue();
}

void DollarRegisterManager::OnClaimDollar(int id)
{
    // TakeOff removes only the list entry. The object must live until ClaimMoney has read its
    // value and the position of its button.
    DollarDeposit& deposit = TakeOff(id);
    CurrentTapCount.Set(CurrentTapCount() - deposit.levelStack);
    ClaimMoney(
        deposit.currentValue, CoinPosition::NormalIncome, deposit.claimDollarBtn->Owner().Position(), loadedUnder);
    deposit.Owner().Destroy();
    SaveDollarDepositValue();
}

void DollarRegisterManager::SpawnDollarDeposit()
{
    GameUIManager::Instance->dollarRegister->SetActive(true);
    // This has to be set before any deposit is made, because ObjDollarDeposit uses it as the
    // parent.
    loadedUnder = GameUIManager::Instance->dollarRegisterPos;
    // The list is emptied first, so that the rebuilt stacks start at index 0 and none is placed
    // beside an old one.
    for (const Ref<DollarDeposit>& deposit : std::exchange(listDollarDeposit, {})) {
        if (deposit)
            deposit->Owner().Destroy();
    }

    // After a crash the count is newer than the values, so it may promise ticks that cannot be restored.
    const std::vector<double> values = StoredValues();
    const int promised = CurrentTapCount();
    int restored = 0;
    // The loop ends when the values or the ticks run out. A count of 7 with three values gives
    // stacks of 3, 3 and 1; with two values it gives 3 and 3, and the count is then stored as 6.
    for (int index = 0; index < std::min(int(values.size()), MostDeposits) && restored < promised; ++index) {
        DollarDeposit& deposit = ObjDollarDeposit(index);
        deposit.levelStack = std::min(promised - restored, DollarDeposit::Capacity);
        // Setting this before LoadData makes a full stack look as if it had been full already, so
        // it is not sent sliding.
        deposit.isMax = deposit.levelStack == DollarDeposit::Capacity;
        deposit.LoadData(index, values[index]);
        restored += deposit.levelStack;
    }
    CurrentTapCount.Set(restored);
}

void DollarRegisterManager::SaveDollarDepositValue()
{
    if (!loadedUnder)
        return;
    std::vector<double> values;
    for (const Ref<DollarDeposit>& deposit : listDollarDeposit)
        values.push_back(deposit->currentValue);
    ListDollarDepositValue.Set(WriteNumberList(values));
}

void DollarRegisterManager::StartMove()
{
    // A new gap restarts the cascade from the front, since two running at once would keep
    // restarting each other's slides.
    cascade.Stop();
    cascade = StartRoutine(Cascade());
}

Routine DollarRegisterManager::Cascade()
{
    // The size is read again after each wait, as stacks may be claimed or added meanwhile. The
    // front goes first because each stack measures its place from the one before it.
    for (std::size_t i = 0; i < listDollarDeposit.size(); ++i) {
        if (listDollarDeposit[i])
            listDollarDeposit[i]->StartMove();
        co_await RealSeconds(CascadeStep);
    }
}

DollarDeposit& DollarRegisterManager::ObjDollarDeposit(int index)
{
    // The exchange returns the old flag, so the first deposit uses dollarDepositType1, the next
    // dollarDepositType2, and so on.
    const Template& look = std::exchange(_swap, !_swap) ? dollarDepositType2 : dollarDepositType1;
    auto& deposit = look.Create<DollarDeposit>(*GameUIManager::Instance->listSpawnDollarPos.at(index));
    deposit.Owner().SetParent(*loadedUnder);
    // Beside the last stack, which may not have slid to its place yet, rather than over it.
    if (!listDollarDeposit.empty() && listDollarDeposit.back()) {
        deposit.Owner().SetLocalPosition(
            listDollarDeposit.back()->Owner().LocalPosition() + Vec3(DollarDeposit::Spacing, 0, 0));
    }
    // The deposit joins the list only now, because back() above must still be the stack in front
    // of it.
    listDollarDeposit.emplace_back(deposit);
    return deposit;
}

DollarDeposit& DollarRegisterManager::TakeOff(int id)
{
    DollarDeposit& deposit = *listDollarDeposit.at(id);
    deposit.Abandon();
    listDollarDeposit.erase(listDollarDeposit.begin() + id);
    // Taps and StartMove both use id as an index. When stack 2 of five is taken, stacks 3 and 4
    // become 2 and 3.
    for (std::size_t index = 0; index < listDollarDeposit.size(); ++index)
        listDollarDeposit[index]->id = int(index);
    StartMove();
    return deposit;
}

void DollarRegisterManager::DestroyObj(DollarDeposit& deposit)
{
    EffectManager::Instance->lostDollarFx->Play();
    // The object is fetched before the component is removed, since it carries the animation on and
    // destroys itself at the end.
    Object& bills = deposit.Owner();
    // What falls is only a picture: it is no longer a deposit to anything that looks for one.
    deposit.Remove();
    bills.SetName("lostBills");
    bills.SetLocalEuler({0, 0, Random::Range(60, 120)});
    // The bills hop up by 50 and then drop 500 from there, ending 450 below where they lay.
    const Vec3 top = bills.LocalPosition() + Vec3(-20, 50, 0);
    tween::Sequence(bills)
        .Append(tween::LocalMove(bills, top, 0.3f))
        .Append(tween::LocalMoveY(bills, top.y - 500, 2))
        .OnComplete(&bills, &Object::Destroy);
}

} // namespace liftora
