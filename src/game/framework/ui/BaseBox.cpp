#include "game/framework/ui/BaseBox.h"

#include "game/features/main/HandSuggestClick.h"
#include "game/framework/ui/AutoTween.h"
#include "game/framework/ui/BoxController.h"
#include "game/framework/ui/SafeArea.h"

#include "engine/device/Device.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <limits>

namespace liftora {
namespace {

/// Longer than the pause between two taps of a burst, shorter than it takes to read what opened.
constexpr float RestBeforeTouches = 0.5f; ///< Seconds of real time.

/// How far the out-back ease takes a scale past its end.
constexpr float Swell = 1.1f;

/// The greatest scale of the panel, about its own place, at which all that it shows is on the screen.
float FittingScale(const Object& panel)
{
    const Vec2 corner(Canvas::ScreenToWorld(Vec2(ThisDevice().screenSize)));
    const Vec2 pivot(panel.Position());
    float fitting = std::numeric_limits<float>::max();
    for (const Graphic* graphic : panel.AllInChildren<Graphic>()) {
        if (!graphic->Owner().IsActive())
            continue;
        const Box bounds = graphic->Owner().Rect().Bounds();
        const Mat4 toWorld = graphic->Owner().WorldMatrix();
        for (const Vec2 point :
            {bounds.min, bounds.Max(), Vec2(bounds.min.x, bounds.Max().y), Vec2(bounds.Max().x, bounds.min.y)}) {
            const Vec2 reach = Vec2(toWorld * Vec4(point, 0, 1)) - pivot;
            for (int axis = 0; axis < 2; ++axis) {
                const float edge = reach[axis] > 0 ? corner[axis] - pivot[axis] : -corner[axis] - pivot[axis];
                if (reach[axis] != 0)
                    fitting = std::min(fitting, edge / reach[axis]);
            }
        }
    }
    return fitting;
}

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
    // It swells past its size as it opens, but only so far as keeps what it shows, its X included, on the screen.
    mainPanel->SetLocalScale(1);
    const float share = std::clamp((FittingScale(*mainPanel) - 1) / (Swell - 1), 0.0f, 1.0f);
    mainPanel->SetLocalScale(0);
    tween::Value(*mainPanel, 0, 1, AppearTime,
        [panel = mainPanel, share](float scale) { panel->SetLocalScale(scale > 1 ? 1 + (scale - 1) * share : scale); })
        .Eased(Ease::OutBack)
        .RealTime();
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
