/*
 * Shows one stack of bills and moves it along the register. DollarRegisterManager creates the
 * stack, raises levelStack and then calls LoadData, which adds the money, picks the picture and
 * may start a slide. A tap only passes the id back to the manager, so id must match the stack's
 * index in the manager's list.
 */
#include "game/gym/income/DollarDeposit.h"

#include "game/framework/util/Util.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/DollarRegisterManager.h"

namespace liftora {

void DollarDeposit::InitData(int index)
{
    levelStack = 1;
    currentValue = 0;
    LoadData(index, CharacterIdle::Instance->finalIncome);
}

void DollarDeposit::LoadData(int index, double value)
{
    id = index;
    currentValue += value;
    dollarTxt->SetText(Util::Convert(currentValue));
    smallDollarImage->SetActive(levelStack == 1);
    normalDollarImage->SetActive(levelStack == 2);
    bigDollarImage->SetActive(levelStack == Capacity);
    // This tests the old isMax while storing the new one, so the third tick, which fills the
    // stack, still starts a slide.
    if (!std::exchange(isMax, levelStack >= Capacity))
        StartMove();
}

void DollarDeposit::StartMove()
{
    slide.Stop();
    Vec3 target = Owner().LocalPosition();
    target.x = FirstX;
    if (id > 0) {
        const Ref<DollarDeposit> before = DollarRegisterManager::Instance->listDollarDeposit.at(id - 1);
        // With no stack in front to measure from, this one stays where it is.
        if (!before)
            return;
        // The place is measured from where the stack in front is now. Once the row has settled,
        // the third stack stands at -240 + 2 * 70 = -100.
        target = before->Owner().LocalPosition() + Vec3(Spacing, 0, 0);
    }
    slide = StartRoutine(Slide(target));
}

void DollarDeposit::Abandon()
{
    slide.Stop();
    // A stack that has left the list holds an outdated id, so a late tap would claim another one.
    claimDollarBtn->SetEnabled(false);
}

void DollarDeposit::OnClickClaimDollarBtn()
{
    DollarRegisterManager::Instance->OnClaimDollar(id);
}

Routine DollarDeposit::Slide(Vec3 target)
{
    for (float t = 0; t < 1;) {
        t = std::min(t + Time::RealDelta(), 1.0f);
        // Each step starts from the current position, not from the first, so the slide is quick at
        // first and then eases. The cap at 1 makes the last step land exactly on the target, after
        // about a second of real time.
        Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), target, t));
        co_await NextFrame();
    }
}

} // namespace liftora
