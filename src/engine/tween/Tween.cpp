/*
 * Forwards a handle's calls to the tween state behind it. The operations look that state up afresh
 * through `Live`, so a handle kept past the tween's end or its target's death does nothing.
 * Setters store into the state's fields and return the handle for chaining. The free functions at
 * the end walk the running list instead, which leaves out steps that a sequence owns.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

namespace {

// Takes the null that `Live` gives for a finished tween, so the setters need no check of their
// own.
template <class Field, class Value>
void Set(TweenState* tween, Field TweenState::*field, Value value)
{
    if (tween)
        tween->*field = std::move(value);
}

} // namespace

Tween::Tween(TweenState& state)
    : state(state)
{
}

TweenState* Tween::Live() const
{
    auto* tween = static_cast<TweenState*>(state.Get());
    return tween && !tween->ended && tween->target ? tween : nullptr;
}

Tween::operator bool() const
{
    return Live() != nullptr;
}

Tween Tween::Eased(Ease ease) const
{
    Set(Live(), &TweenState::ease, ease);
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    Set(Live(), &TweenState::delay, seconds > 0 ? seconds : 0.0f);
    return *this;
}

Tween Tween::RealTime(bool real) const
{
    Set(Live(), &TweenState::base, real ? TimeBase::Real : TimeBase::Game);
    return *this;
}

// A count of 0 becomes 1, since a round always plays; a negative count loops for ever.
Tween Tween::Loops(int count, LoopKind kind) const
{
    Set(Live(), &TweenState::loops, count == 0 ? 1 : count);
    Set(Live(), &TweenState::loopKind, kind);
    return *this;
}

Tween Tween::Id(int id) const
{
    Set(Live(), &TweenState::id, id);
    return *this;
}

Tween Tween::OnStart(Action action) const
{
    Set(Live(), &TweenState::onStart, std::move(action));
    return *this;
}

Tween Tween::OnUpdate(Action action) const
{
    Set(Live(), &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    Set(Live(), &TweenState::onComplete, std::move(action));
    return *this;
}

Tween Tween::Append(Tween step) const
{
    // `step` is tested first, because a finished one has no live state to detach.
    if (auto* sequence = dynamic_cast<SequenceState*>(Live()); sequence && step)
        sequence->Add(step.Live()->Detach(), false);
    return *this;
}

Tween Tween::Join(Tween step) const
{
    if (auto* sequence = dynamic_cast<SequenceState*>(Live()); sequence && step)
        sequence->Add(step.Live()->Detach(), true);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    if (auto* sequence = dynamic_cast<SequenceState*>(Live()))
        sequence->AddInterval(seconds);
    return *this;
}

Tween Tween::AppendCall(Action action) const
{
    // The call has no length, so it fires when the sequence reaches its present end.
    return *this ? Append(tween::Call(*Live()->target, 0, std::move(action))) : *this;
}

void Tween::Kill() const
{
    if (TweenState* tween = Live())
        tween->Kill();
}

// An endless tween has no end to jump to and is left running. Otherwise the seek goes past any
// delay still left, and begins the tween first if need be.
void Tween::Complete(bool withCallbacks) const
{
    if (TweenState* tween = Live(); tween && tween->loops >= 0)
        tween->Seek(tween->Length(), withCallbacks);
}

void Tween::Pause() const
{
    Set(Live(), &TweenState::paused, true);
}

void Tween::Resume() const
{
    Set(Live(), &TweenState::paused, false);
}

namespace tween {

void Kill(const Entity& target)
{
    TweenState::ForEach([&target](TweenState& tween) {
        if (tween.target.Get() == &target)
            tween.Kill();
    });
}

void Complete(const Entity& target, bool withCallbacks)
{
    TweenState::ForEach([&](TweenState& tween) {
        if (tween.target.Get() == &target)
            Tween(tween).Complete(withCallbacks);
    });
}

bool IsTweening(const Entity& target)
{
    bool found = false;
    TweenState::ForEach([&](const TweenState& tween) { found = found || tween.target.Get() == &target; });
    return found;
}

void KillId(int id)
{
    TweenState::ForEach([id](TweenState& tween) {
        // 0 is the id of a tween that was never tagged, so it must match nothing.
        if (tween.id == id && id != 0)
            tween.Kill();
    });
}

void KillAll()
{
    TweenState::ForEach([](TweenState& tween) { tween.Kill(); });
}

} // namespace tween

} // namespace engine
