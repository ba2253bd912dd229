/*
 * Runs the gym camera along two separate paths. Each frame, `Update` turns finger movement into a
 * limited turn of `camDrag`. A reveal moves `camIdle` instead: `FocusUpgradeRoom` travels out,
 * `RevealPart` swaps the part, and `MoveCamBackInitPos` returns and hands control back to the
 * interface. Events switch the popup cameras with their figures, and the speed lines.
 */
#include "game/gym/room/CameraIdleManager.h"

#include "engine/device/Device.h"
#include "engine/ui/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "game/features/main/GameUIManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/events/Messages.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/looks/SkinManager.h"
#include "game/gym/room/WorkOutRoom.h"

#include <algorithm>

namespace liftora {
namespace {

constexpr float DragThreshold = 0.2f; ///< Pixels.
constexpr float UnitsPerDragStep = 10;
/// A turn that ends this close below `minRotate` has come from that side.
constexpr float LowerCatch = 10;
constexpr float PauseBeforeSwap = 0.5f, PauseAfterSwap = 1.5f; ///< Seconds of real time.

void ShowFigure(const Ref<SkinManager>& figure, bool show)
{
    if (!figure)
        return;
    // Showing comes first because the figure takes up the current customer when it is enabled, and
    // the two calls below read that customer.
    figure->SetActive(show);
    if (show) {
        figure->ReloadBlendShapeAllBody();
        figure->LoadSkin();
    }
}

} // namespace

void CameraIdleManager::ShowFXCameraEff(bool show)
{
    if (Instance)
        Instance->fxSpeed->SetActive(show);
}

bool CameraIdleManager::IsMouseOverUI()
{
    return Input::Finger().overInterface || IsPointerOverUIObject();
}

bool CameraIdleManager::IsPointerOverUIObject()
{
    return Input::IsOverInterface();
}

void CameraIdleManager::OnEnable()
{
    Listen(this, EventID::OnShowPopupLevelUp, &CameraIdleManager::OnShowPopupLevelUp);
    Listen(this, EventID::OnShow3dMatchBattle, &CameraIdleManager::OnShow3dMatchBattle);
    Listen(this, EventID::OnUseBooster, &CameraIdleManager::OnUseBooster);
}

void CameraIdleManager::Start()
{
    ThisDevice().allowsMultiTouch = false;
    // Starts with both popup cameras off and their figures hidden.
    OnShow3dMatchBattle(false);
    // A booster may already be running at this point, so the lines are set from its state without
    // waiting for an event.
    fxSpeed->SetActive(*CharacterIdle::isAutoTap || *CharacterIdle::isX2Speed);
}

void CameraIdleManager::Update()
{
    const Pointer& finger = Input::Finger();
    // A new press clears the drag, so each one has to pass the threshold afresh.
    if (!finger.down || finger.pressed)
        isOnDrag = false;
    else if (!isOnDrag && glm::distance(finger.position, finger.pressPosition) > DragThreshold)
        isOnDrag = !IsMouseOverUI();
    if (!isOnDrag || !isEnableDrag)
        return;

    // Subtracting the converted origin leaves a pure distance, free of any offset between screen
    // and canvas.
    const float moved = Canvas::ScreenToWorld(finger.delta).x - Canvas::ScreenToWorld(Vec2(0)).x;
    // A flick must not jump the catch, or the view would snap to the far limit.
    const float turn = std::clamp(-moved / UnitsPerDragStep * speedDrag, 1 - LowerCatch, LowerCatch - 1);
    camDrag->Rotate({0, turn, 0});
    // The angle is read back after the turn and written again within the arc, with the other two
    // axes at zero.
    camDrag->SetLocalEuler({0, LimitTurn(camDrag->LocalEuler().y), 0});
}

float CameraIdleManager::LimitTurn(float degrees) const
{
    // The arc crosses zero, so an angle is allowed if it meets either bound; with the defaults, 30
    // and 330 both pass.
    if (degrees <= maxRotate || degrees >= minRotate)
        return degrees;
    // With the defaults, 45 is below 310 and goes back to 40, while 315 lies within the catch and
    // goes to 320.
    return degrees < minRotate - LowerCatch ? maxRotate : minRotate;
}

void CameraIdleManager::FocusUpgradeRoom(int index)
{
    // The routine starts only on arrival, so the swap happens in view.
    Travel(WorkOutRoom::Instance->listPosUpgradeRoom1.at(index)).OnComplete(this, [this, index] {
        StartRoutine(RevealPart(index));
    });
}

Routine CameraIdleManager::RevealPart(int index)
{
    // The pauses frame the swap: half a second to see the old part, then one and a half for the
    // new one before the camera leaves.
    co_await RealSeconds(PauseBeforeSwap);
    WorkOutRoom::Instance->ShowUpgradedParts(index + 1);
    SoundManager::Play("upgrade");
    co_await RealSeconds(PauseAfterSwap);
    MoveCamBackInitPos();
}

void CameraIdleManager::MoveCamBackInitPos()
{
    // The rest position is the local origin. The interface returns and the reveal ends only once
    // the camera is back there.
    Travel(Vec3(0)).OnComplete(this, [] {
        WorkOutRoom::Instance->ShowUI();
        GameUIManager::Instance->CheckShowPopupAfterFighting();
        WorkOutRoom::Instance->EndReveal();
    });
}

Tween CameraIdleManager::Travel(Vec3 localPosition)
{
    // Real time keeps the trip independent of the game's time scale, like the pauses in
    // `RevealPart`.
    return tween::LocalMove(camIdle->Owner(), localPosition, camSpeed).Eased(Ease::Linear).RealTime();
}

void CameraIdleManager::OnShowFxSpeedHandle(bool show)
{
    if (show && CharacterIdle::IsExPlay())
        efxSpeed->Play();
    else
        efxSpeed->Stop();
}

void CameraIdleManager::OnShowPopupLevelUp(bool show)
{
    cam3D->SetActive(show);
    ShowFigure(bodyCurrent, show);
}

void CameraIdleManager::OnShow3dMatchBattle(bool show)
{
    cam3D->SetActive(show);
    cam3D2->SetActive(show);
    ShowFigure(objectFightChar, show);
    ShowFigure(objectFightBoss, show);
    // `bodyCurrent` is hidden whether the preview opens or closes, since it shares `cam3D` with
    // `objectFightChar`.
    ShowFigure(bodyCurrent, false);
    ShowFigure(bodyNext, false);
}

void CameraIdleManager::OnUseBooster(const MessengerBooster& message)
{
    // Other booster types leave the lines as they are.
    if (message.typeBooster == TypeBooster::Autotap || message.typeBooster == TypeBooster::Speed)
        fxSpeed->SetActive(message.isUse);
}

void TouchIdleController::Start()
{
    ThisDevice().allowsMultiTouch = false;
}

} // namespace liftora
