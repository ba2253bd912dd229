/*
 * Keeps the list of running tweens and turns time into progress. `AdvanceAll` moves each clock and
 * calls `Seek`, which begins the tween once, shows it and ends it; `Show` works out round and
 * easing and hands the result to `Apply`. A sequence's `Apply` seeks its steps in turn, so they
 * need no place on the list. Ended tweens are only marked, and the sweep at the end of
 * `AdvanceAll` destroys them.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<std::unique_ptr<TweenState>> running; ///< A detached tween leaves a gap until the next sweep.
bool needsSweep = false;

} // namespace

TweenState::TweenState(Entity& target, float duration)
    : target(target)
    , duration(duration > 0 ? duration : 0)
{
}

Tween TweenState::Play(std::unique_ptr<TweenState> tween)
{
    return Tween(*running.emplace_back(std::move(tween)));
}

void TweenState::AdvanceAll()
{
    // Goes by index up to a count taken beforehand: a callback may start tweens, which can move
    // the list's storage, and those wait for the next call.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState* tween = running[i].get();
        if (!tween || tween->ended)
            continue;
        if (!tween->target) {
            tween->Kill();
            continue;
        }
        if (tween->paused)
            continue;
        tween->elapsed += Time::Delta(tween->base);
        if (tween->elapsed < tween->delay)
            continue;
        // An endless loop drops whole pairs of rounds, or its clock would grow too coarse to move smoothly.
        if (tween->loops < 0 && tween->loopKind != LoopKind::Incremental && tween->duration > 0
            && tween->elapsed - tween->delay > 1024 * tween->duration)
            tween->elapsed = tween->delay + std::fmod(tween->elapsed - tween->delay, 2 * tween->duration);
        try {
            tween->Seek(tween->elapsed - tween->delay);
        } catch (const std::exception& error) {
            tween->Kill();
            Log::Fault("tween: {}", error.what());
        }
    }
    // Erasing waits until the loop is over, so no tween is destroyed here while its own callback
    // is running.
    if (std::exchange(needsSweep, false))
        std::erase_if(running, [](const auto& tween) { return !tween || tween->ended; });
}

void TweenState::ForEach(const std::function<void(TweenState&)>& visit)
{
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i] && !running[i]->ended)
            visit(*running[i]);
    }
}

void TweenState::Clear()
{
    running.clear();
}

void TweenState::Seek(float time, bool withCallbacks)
{
    if (!begun) {
        begun = true;
        Begin();
        if (withCallbacks)
            onStart();
        // `onStart` may have killed the tween.
        if (ended)
            return;
    }
    Show(time, withCallbacks);
    if (withCallbacks)
        onUpdate();
    // A tween killed by `onUpdate` does not complete. `Kill` comes before `onComplete`, so the
    // callback already finds the tween finished.
    if (loops >= 0 && time >= Length() && !ended) {
        Kill();
        if (withCallbacks)
            onComplete();
    }
}

void TweenState::Rewind(float time)
{
    // `begun` stays set, so replaying keeps the first start value and does not raise `onStart`
    // again.
    ended = false;
    Show(std::max(time, 0.0f), false);
}

void TweenState::Show(float time, bool withCallbacks)
{
    if (loops == 1) {
        Apply(engine::Eased(ease, time < duration ? time / duration : 1), withCallbacks);
        return;
    }

    // The end counts as the last round at 1, not the start of another. With a duration of 2 and 3
    // loops, time 5 is round 2 at 0.5, and time 6 is round 2 at 1. A zero duration is caught here
    // before the division.
    const bool isOver = duration == 0 || (loops >= 0 && time >= Length());
    const float rounds = isOver ? float(std::max(loops, 1)) : time / duration;
    const int nowRound = SaturateToInt(rounds) - (isOver ? 1 : 0);
    const auto isBackwards = [this](int index) { return loopKind == LoopKind::Yoyo && index % 2 == 1; };
    if (const int lastRound = std::exchange(round, nowRound); lastRound != nowRound)
        EndRound(isBackwards(lastRound) ? 0 : 1, withCallbacks);

    const float t = rounds - float(nowRound);
    // Adds a whole change for each round passed: a linear move from 0 to 10, halfway through round
    // 2, has progress 2.5 and shows 25.
    const float laps = loopKind == LoopKind::Incremental ? float(nowRound) : 0;
    Apply(laps + engine::Eased(ease, isBackwards(nowRound) ? 1 - t : t), withCallbacks);
}

void TweenState::Kill()
{
    ended = needsSweep = true;
}

std::unique_ptr<TweenState> TweenState::Detach()
{
    // Searches from the back, where a step made just now is found soonest. Gives null when a
    // sequence already owns the tween.
    const auto entry = std::find_if(running.rbegin(), running.rend(), [this](auto& t) { return t.get() == this; });
    needsSweep = true;
    return entry == running.rend() ? nullptr : std::move(*entry);
}

SequenceState::SequenceState(Entity& target)
    : TweenState(target, 0)
{
    ease = Ease::Linear;
}

void SequenceState::Add(std::unique_ptr<TweenState> step, bool alongsideLast)
{
    if (!step)
        return;
    // After a step of 1 second and a joined one of 2, both start at 0 and the next appended one at
    // 2.
    if (!alongsideLast)
        lastAppendedAt = duration;
    // An endless step would leave the sequence without an end, so it plays once.
    step->loops = step->loops < 0 ? 1 : step->loops;
    // The delay goes into the start, because `Seek` counts from after it.
    const float start = lastAppendedAt + step->delay;
    duration = std::max(duration, start + step->Length());
    steps.push_back({std::move(step), start});
}

void SequenceState::AddInterval(float seconds)
{
    // A step joined after an interval starts together with the interval.
    lastAppendedAt = duration;
    duration += std::max(seconds, 0.0f);
}

void SequenceState::Apply(float progress, bool withCallbacks)
{
    const float time = Clamp01(progress) * duration;
    if (time < shownTime) {
        RewindTo(time);
        return;
    }
    shownTime = time;
    // Stops as soon as a step's callback kills the sequence.
    for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
        TweenState& step = *steps[i].tween;
        const float start = steps[i].start;
        // Compared as the duration was summed, so that rounding cannot keep the last step from its end.
        if (!step.ended && step.target && time >= start)
            step.Seek(time >= start + step.Length() ? step.Length() : time - start, withCallbacks);
    }
}

void SequenceState::EndRound(float progress, bool withCallbacks)
{
    // Carries the steps to the round's end first, so that none misses its last stretch. A yoyo
    // then stays there, as its next round plays the other way.
    Apply(progress, withCallbacks);
    if (loopKind != LoopKind::Yoyo)
        RewindTo(0);
}

void SequenceState::RewindTo(float time)
{
    shownTime = time;
    // Goes from last to first, so that where steps change the same value the earliest one rewound
    // has the final say. Steps that ended before `time` keep their result.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->tween->begun && step->tween->target && step->start + step->tween->Length() >= time)
            step->tween->Rewind(time - step->start);
    }
}

} // namespace engine
