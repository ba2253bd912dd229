#pragma once

#include "engine/core/Object.h"

namespace engine {

/// The finger in this frame. Positions are pixels from the screen's lower left.
struct Pointer {
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last frame.
    Vec2 pressPosition{0};
    float heldSeconds = 0; ///< Real time since the press.
    bool pressed = false; ///< Came down in this frame.
    bool down = false;
    bool released = false; ///< Went up in this frame.
    bool overInterface = false; ///< Whether the latest press landed on something of the interface.

    /// Down, or just lifted.
    bool IsTouching() const { return down || released; }
};

/// Lets a component take touches. A press goes to the nearest object, from the one that was hit upwards, that has a
/// running handler, and to all of that object's handlers.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Pointer&) { }
    /// Always follows a press: when the finger lifts, or when something further up takes it over as a drag.
    virtual void OnPointerUp(const Pointer&) { }
    /// The finger lifted over the object that it pressed.
    virtual void OnPointerClick(const Pointer&) { }
    /// The finger, while down, came back onto or left the object that it pressed.
    virtual void OnPointerEnter(const Pointer&) { }
    virtual void OnPointerExit(const Pointer&) { }
};

/// Lets a component take drags that start on its object or inside it.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const Pointer&) { }
    virtual void OnDrag(const Pointer&) { }
    virtual void OnEndDrag(const Pointer&) { }
};

/// Raised for every touch, over the interface or not.
struct Gestures {
    Signal<const Pointer&> fingerDown;
    Signal<const Pointer&> fingerHeld; ///< Every frame while it is down.
    Signal<const Pointer&> fingerUp;
    Signal<const Pointer&> fingerTap; ///< Lifted soon, near where it came down.
};

/// What the player does. The program queues it; each frame takes at most one press or release from the queue, so that
/// none is lost however fast they come.
class Input {
public:
    static const Pointer& Finger();
    /// Whether the back key was released in this frame.
    static bool BackReleased();
    /// Whether something of the interface lies under the finger now.
    static bool IsOverInterface();
    static Gestures& Events();
    /// While any object that asked for it is active, the game hears neither the back key nor gestures nor the finger;
    /// only controls still get their touches. For something that covers the whole screen.
    static void CaptureWhileActive(Object& object);
    /// Ends the touch under way, as if the finger had lifted off the screen, and keeps the game from hearing the rest
    /// of it: for when something takes the whole screen from under the finger.
    static void EndTouch();

    // For the program.
    static void QueuePress(Vec2 pixels);
    static void QueueMove(Vec2 pixels);
    static void QueueRelease(Vec2 pixels);
    static void QueueBack();
    /// A mouse wheel, in notches; positive scrolls up.
    static void QueueScroll(float notches);

private:
    friend class Application;

    static void Dispatch();
};

} // namespace engine
