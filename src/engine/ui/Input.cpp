/*
 * Turns queued device events into the state of one finger, and tells the interface's handlers and
 * the game's gesture signals about it. The queue functions just append; `Dispatch` takes events
 * off, updates the shared state and then runs `FollowFinger`, `Press` or `Release`. Those reach
 * components through `Send` and the game through `Raise`. Capturing silences `Raise`, `Finger` and
 * `BackReleased` but not `Send`, so controls still answer beneath it.
 */
#include "engine/ui/Input.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {

constexpr float DragThreshold = 14; ///< Units of the interface's world space.
constexpr float LongestTap = 0.4f; ///< Seconds.
constexpr float ScrollPerNotch = 70; ///< Canvas units.

struct Event {
    enum class Kind { Press, Move, Release, Back, Scroll };

    Kind kind;
    // Pixels for a press, move or release; for a scroll, y holds the notches.
    Vec2 value;
};

struct State {
    std::deque<Event> queue;
    Pointer pointer;
    Gestures gestures;
    std::vector<Ref<Object>> captors;
    Ref<Object> pressedObject;
    Ref<Object> dragObject;
    bool backReleased = false;
    bool isDragging = false; ///< The finger has left the place where it came down.
    bool isInside = false; ///< The finger is over the object that it pressed.
    bool isCaptured = false;
    bool pressIsCaptured = false; ///< A touch that began captured stays so to its end.
};

PerRun<State> state;

/// The nearest object, from `object` upwards, that has a running `Handler`.
template <class Handler>
Object* FindHandling(Object* object)
{
    const auto handles
        = [](const auto& component) { return component->IsRunning() && dynamic_cast<Handler*>(component.get()); };
    while (object && std::ranges::none_of(object->Components(), handles))
        object = object->Parent();
    return object;
}

template <class Handler>
void Send(Ref<Object> object, void (Handler::*hook)(const Pointer&))
{
    // A hook may destroy the object or change its components, so each step checks the reference
    // and the list's size again. `object` is a copy, so a hook that calls `EndTouch` does not
    // clear it here.
    for (std::size_t i = 0; object && !object->IsDestroying() && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsRunning())
            Guard("touch", [&] { (handler->*hook)(state->pointer); });
    }
}

void Raise(const Signal<const Pointer&>& gesture)
{
    if (!state->isCaptured && !state->pressIsCaptured)
        Guard("gesture", [&gesture] { gesture(state->pointer); });
}

bool IsOverPressedObject()
{
    // A press that found no handler leaves this null, so it never counts as a click.
    return state->pressedObject
        && FindHandling<PointerHandler>(Interface::HitTest(state->pointer.position)) == state->pressedObject.Get();
}

void Press()
{
    Pointer& pointer = state->pointer;
    Object* hit = Interface::HitTest(pointer.position);
    // Restarts the pointer at its present position: no delta, no held time, pressed and down.
    pointer = {pointer.position, {0, 0}, pointer.position, 0, true, true, false, hit != nullptr};
    // The two searches may end at different objects: from a button inside a scrolling view, the
    // button takes the press and the view the drag.
    state->pressedObject = FindHandling<PointerHandler>(hit);
    state->dragObject = FindHandling<DragHandler>(hit);
    state->isDragging = false;
    state->isInside = true;
    // Kept for the whole touch, so that if the capturing object goes away midway, the game does
    // not hear the tail of a touch that it never saw begin.
    state->pressIsCaptured = state->isCaptured;
    Send(state->pressedObject, &PointerHandler::OnPointerDown);
    Raise(state->gestures.fingerDown);
}

void FollowFinger()
{
    const Pointer& pointer = state->pointer;
    // Measured from where the finger came down, not from the last frame, so a slow drag also
    // passes the threshold in the end.
    const float travel
        = glm::distance(Canvas::ScreenToWorld(pointer.position), Canvas::ScreenToWorld(pointer.pressPosition));
    if (!state->isDragging && travel > DragThreshold) {
        state->isDragging = true;
        // A drag that belongs to another object takes the touch over: the pressed one gets its up
        // now and, being forgotten, no click later. If both are the same object, or nothing takes
        // drags, the press lives on and can still click.
        if (state->dragObject && state->dragObject != state->pressedObject)
            Send(std::exchange(state->pressedObject, nullptr), &PointerHandler::OnPointerUp);
        Send(state->dragObject, &DragHandler::OnBeginDrag);
    }
    // Not an `else`: the frame that begins a drag sends `OnDrag` as well, with the movement so
    // far.
    if (state->isDragging)
        Send(state->dragObject, &DragHandler::OnDrag);

    if (const bool inside = IsOverPressedObject(); std::exchange(state->isInside, inside) != inside)
        Send(state->pressedObject, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit);
}

void Release()
{
    state->pointer.down = false;
    state->pointer.released = true;
    // Decided before `OnPointerUp`, whose hooks may move or hide things and so change what lies
    // under the finger.
    const bool isClick = IsOverPressedObject();
    Send(state->pressedObject, &PointerHandler::OnPointerUp);
    if (isClick)
        Send(state->pressedObject, &PointerHandler::OnPointerClick);
    if (state->isDragging)
        Send(state->dragObject, &DragHandler::OnEndDrag);
    Raise(state->gestures.fingerUp);
    // `isDragging` stays set after the lift, until the next `Press` clears it, so it can still
    // rule out a tap here.
    if (!state->isDragging && state->pointer.heldSeconds <= LongestTap)
        Raise(state->gestures.fingerTap);
}

void Scroll(float notches)
{
    // Uses the position reached so far in the queue. Positive notches lower the offset: 2 notches
    // take 140 off it.
    const Object* hit = Interface::HitTest(state->pointer.position);
    if (auto* view = hit ? hit->FindInParents<ScrollView>() : nullptr)
        Guard("scroll", [&] { view->SetOffset(view->Offset() - notches * ScrollPerNotch); });
}

} // namespace

const Pointer& Input::Finger()
{
    // A pointer that is neither down nor released, for the game to read while it is shut out.
    static const Pointer idle;
    return state->isCaptured || state->pressIsCaptured ? idle : state->pointer;
}

bool Input::BackReleased()
{
    return state->backReleased && !state->isCaptured;
}

bool Input::IsOverInterface()
{
    const Pointer& pointer = state->pointer;
    // In the frame of a press the stored answer counts, since the press's own handlers may already
    // have changed what is under the finger.
    return pointer.pressed ? pointer.overInterface : Interface::HitTest(pointer.position) != nullptr;
}

Gestures& Input::Events()
{
    return state->gestures;
}

void Input::CaptureWhileActive(Object& object)
{
    // Also drops references to destroyed objects and an earlier entry for the same one, so
    // repeated calls do not lengthen the list.
    std::erase_if(state->captors, [&object](const Ref<Object>& captor) { return !captor || captor.Get() == &object; });
    state->captors.emplace_back(object);
}

void Input::EndTouch()
{
    if (!state->pointer.down)
        return;
    // The pressed object gets its up but no click.
    Send(std::exchange(state->pressedObject, nullptr), &PointerHandler::OnPointerUp);
    if (std::exchange(state->isDragging, false))
        Send(state->dragObject, &DragHandler::OnEndDrag);
    state->dragObject = nullptr;
    // `down` stays true until the real release arrives. `Release` then finds no objects to tell,
    // and this flag keeps its gestures from the game.
    state->pressIsCaptured = true;
}

void Input::QueuePress(Vec2 pixels)
{
    state->queue.push_back({Event::Kind::Press, pixels});
}

void Input::QueueMove(Vec2 pixels)
{
    state->queue.push_back({Event::Kind::Move, pixels});
}

void Input::QueueRelease(Vec2 pixels)
{
    state->queue.push_back({Event::Kind::Release, pixels});
}

void Input::QueueBack()
{
    state->queue.push_back({Event::Kind::Back, {0, 0}});
}

void Input::QueueScroll(float notches)
{
    state->queue.push_back({Event::Kind::Scroll, {0, notches}});
}

void Input::Dispatch()
{
    Pointer& pointer = state->pointer;
    // These flags last one frame.
    pointer.pressed = pointer.released = state->backReleased = false;
    pointer.heldSeconds += pointer.down ? Time::RealDelta() : 0;
    // `down` is still as the last frame left it, so the flag outlives the frame of the release and
    // covers `fingerUp` too.
    state->pressIsCaptured = state->pressIsCaptured && pointer.down;
    state->isCaptured
        = std::ranges::any_of(state->captors, [](const Ref<Object>& captor) { return captor && captor->IsActive(); });

    // Takes moves up to and including one press, release or back key.
    const Vec2 before = pointer.position;
    auto last = Event::Kind::Move;
    // Stops after one press, release or back and leaves the rest queued. Press, move and release
    // arriving together take two frames: the press in the first, the move and release in the
    // second.
    while (!state->queue.empty() && (last == Event::Kind::Move || last == Event::Kind::Scroll)) {
        const Event event = state->queue.front();
        state->queue.pop_front();
        last = event.kind;
        if (last == Event::Kind::Scroll)
            Scroll(event.value.y);
        else if (last != Event::Kind::Back)
            pointer.position = event.value;
    }
    pointer.delta = pointer.position - before;
    state->backReleased = last == Event::Kind::Back;

    // Comes before the release, so that the last movement reaches the drag before it ends, and may
    // still turn a tap into a drag.
    if (pointer.down && pointer.delta != Vec2(0))
        FollowFinger();
    // A press while the finger is down, or a release while it is up, moves the pointer and does
    // nothing else.
    if (last == Event::Kind::Press && !pointer.down)
        Press();
    else if (last == Event::Kind::Release && pointer.down)
        Release();
    // Raised in the frame of the press too, but not in that of the release.
    if (pointer.down)
        Raise(state->gestures.fingerHeld);
}

} // namespace engine
