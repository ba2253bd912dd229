/*
 * Turns a held finger into a joystick during play: `director` takes the direction in the x-z
 * plane, and `speed` is either 0 or 1. Lifting the finger, or entering one of three states, hides
 * the images and clears both values. Touches and taps are also passed on as callbacks.
 */
#include "game/framework/ui/InputManager.h"

namespace liftora {
namespace {

bool IsPlaying()
{
    return GameStateManager::CurrentState() == GameState::Play;
}

void ShowAt(Image& image, Vec3 position, float alpha)
{
    tween::Kill(image);
    image.color.a = alpha;
    image.Owner().SetPosition(position);
}

} // namespace

void InputManager::Awake()
{
    instance = this;
    // Read here because `ResetJoystick` sets both alphas to 0, and `ShowAt` needs the original
    // values to bring the images back.
    dragAnchorImgAlpha = dragAnchorImg->color.a;
    dragPointImgAlpha = dragPointImg->color.a;
    dragAnchorOriginal = {0, dragAnchorImg->Owner().Rect().AnchoredPosition().y};
}

void InputManager::Start()
{
    Gestures& gestures = Input::Events();
    gestures.fingerDown.Add(this, [](const Pointer&) { (*OnTouchDown)(); });
    gestures.fingerHeld.Add(this, &InputManager::OnFingerHeld);
    gestures.fingerTap.Add(this, &InputManager::OnFingerTap);
    gestures.fingerUp.Add(this, [this](const Pointer&) {
        ResetJoystick();
        (*OnTouchUp)();
    });
}

void InputManager::OnFingerHeld(const Pointer& finger)
{
    if (!IsPlaying())
        return;
    const Vec3 start = Canvas::ScreenToWorld(finger.pressPosition);
    const Vec3 delta = Canvas::ScreenToWorld(finger.position) - start;
    const float reach = glm::length(delta);
    // Keeps the point within `dragDistance` of the press: with a distance of 2, a pull of length 5
    // is cut to 2 in the same direction.
    const Vec3 point = start + (reach > dragDistance ? delta / reach * dragDistance : delta);
    ShowAt(*dragPointImg, point, dragPointImgAlpha);

    // With `minSpeed` 0.1 and `dragDistance` 2, a pull shorter than 0.2 stops movement and leaves
    // `director` as it was.
    speed = reach < minSpeed * dragDistance ? 0 : 1;
    if (speed == 0)
        return;
    const Vec3 pull = point - dragAnchorImg->Owner().Position();
    director = {pull.x, 0, pull.y};
    ShowAt(*dragAnchorImg, start, dragAnchorImgAlpha);
}

void InputManager::OnFingerTap(const Pointer& finger) const
{
    constexpr float DeadCorner = 80; ///< Pixels.
    // Both coordinates must be below 80 for a tap to be ignored: (50, 50) is, (50, 200) is not.
    if (IsPlaying() && !(finger.position.x < DeadCorner && finger.position.y < DeadCorner))
        (*OnTapHandle)();
}

void InputManager::ResetJoystick()
{
    for (const Ref<Image>& image : {dragAnchorImg, dragPointImg}) {
        image->Owner().Rect().SetAnchoredPosition(dragAnchorOriginal);
        image->color.a = 0;
    }
    director = Vec3(0);
    speed = 0;
}

void InputManager::GameStateManager_OnStateChanged(GameState current, GameState /*last*/, const std::any& /*data*/)
{
    if (current == GameState::Idle || current == GameState::LoadGame || current == GameState::Init)
        ResetJoystick();
}

} // namespace liftora
