#include "game/framework/ui/BaseBox.h"

#include "game/features/main/HandSuggestClick.h"
#include "game/framework/ui/AutoTween.h"
#include "game/framework/ui/BoxController.h"
#include "game/framework/ui/SafeArea.h"

namespace liftora {
namespace {

/// Longer than the pause between two taps of a burst, shorter than it takes to read what opened.
constexpr float RestBeforeTouches = 0.5f; ///< Seconds of real time.

} // namespace

Object& PopupParent()
{
    return SafeArea::Current->Owner();
}

void BaseBox::Awake()
{
    popupCanvas = Owner().Get<Canvas>();
    if (popupCanvas && isPopup)
        popupCanvas->sortingLayer = SortingLayer::Popup;
    if (auto* ownTween = mainPanel ? mainPanel->Get<AutoTween>() : nullptr) {
        ownTween->timeBase = TimeBase::Real;
        isAnim = false;
    }
    if (isCloseBackground && backgroundButton)
        backgroundButton->onClick.Add(this, &BaseBox::Close);
    OnAwake();
}

void BaseBox::OnEnable()
{
    if (!isNotStack) {
        BlockPanelBehind(true);
        BoxController::Instance->AddNewBackObj(*this);
    }
    SetIDPopup();
    StartRoutine(TakeTouchesAfterRest());
    DoAppear();
    OnStart();
}

Routine BaseBox::TakeTouchesAfterRest()
{
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.interactable = false;
    for (float rested = 0; rested < RestBeforeTouches;) {
        co_await NextFrame();
        rested = Input::Finger().IsTouching() ? 0 : rested + Time::RealDelta();
    }
    group.interactable = true;
}

void BaseBox::OnDisable()
{
    // However it came to be hidden, the back key must not go to it.
    LeaveStack();
    std::exchange(OnCloseBox, nullptr)();
    if (BoxController::Instance)
        BoxController::Instance->actionOnClosedOneBox();
}

void BaseBox::DoAppear()
{
    constexpr float AppearTime = 0.5f;
    if (!isAnim || !mainPanel)
        return;
    tween::Kill(*mainPanel);
    mainPanel->SetLocalScale(0);
    tween::Scale(*mainPanel, 1, AppearTime).Eased(Ease::OutBack).RealTime();
}

void BaseBox::Show()
{
    SetActive(true);
    HandSuggestClick::DoClick();
}

void BaseBox::Close()
{
    CloseInBase();
    HandSuggestClick::DoClick();
}

void BaseBox::CloseInBase()
{
    LeaveStack();
    DoClose();
}

void BaseBox::CloseToPoint(Vec3 point)
{
    LeaveStack();
    DoCloseToPoint(point);
}

void BaseBox::DoClose()
{
    SetActive(false);
    BlockPanelBehind(false);
}

void BaseBox::DestroyBox()
{
    LeaveStack();
    BlockPanelBehind(false);
    std::exchange(OnCloseBox, nullptr)();
    HandSuggestClick::DoClick();
    Owner().Destroy();
}

void BaseBox::LeaveStack()
{
    if (BoxController::Instance)
        BoxController::Instance->Remove(*this);
}

void BaseBox::BlockPanelBehind(bool block)
{
    if (!isPopup && canvasGroupPanel)
        canvasGroupPanel->interactable = !block;
}

void BaseBox::InitBoxSave(bool isSaveBox, Action actionOpen)
{
    isBoxSave = isSaveBox;
    actionOpenSaveBox = std::move(actionOpen);
}

void BaseBox::SaveBox()
{
    if (isBoxSave)
        BoxController::Instance->AddBoxSave(iDPopup, actionOpenSaveBox);
}

void BaseBox::RemoveSaveBox()
{
    BoxController::Instance->RemoveBoxSave(iDPopup);
}

void BaseBox::ChangeLayerHandle(int& indexInStack)
{
    constexpr int OrdersPerPopup = 40;
    if (isPopup && popupCanvas) {
        popupCanvas->sortingOrder = BoxController::BASE_INDEX_LAYER + indexInStack;
        OnChangeLayer(int(popupCanvas->sortingLayer));
        indexInStack += OrdersPerPopup;
    } else if (!isPopup && contentPanel) {
        Owner().BringToFront();
    }
}

} // namespace liftora
