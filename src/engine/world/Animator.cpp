/*
 * Runs a state machine over animation clips in two halves: Animate takes triggers, advances time
 * and raises events, while Pose samples the clips onto the objects. Both begin with Prepare, which
 * rebuilds `ids` when the controller has changed; `ids` and the controller's states share their
 * indices. A state is entered only through Enter, which increases `entries`. Code that calls
 * listeners or behaviours compares that counter afterwards, because they may have changed the
 * state.
 */
#include "engine/world/Animator.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::OnEvent(std::string name, Action action)
{
    clipEvent.Add(this, [name = std::move(name), action = std::move(action)](std::string_view raised) {
        if (raised == name)
            action();
    });
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    // Prepare has to run before IndexOf, which reads `prepared`. The state is entered without a
    // fade.
    if (const int index = Prepare() ? IndexOf(state) : -1; index >= 0)
        Enter(index, normalizedTime, 0);
    else
        Log::Fault("The animator of {} has no state {}", Owner().Name(), state);
}

void Animator::SetTrigger(int id)
{
    if (!Prepare())
        return;
    // Only marks the first state with this trigger; the next Animate enters it. Setting it again
    // before then adds nothing.
    if (const auto state = std::ranges::find(ids, id, &StateIds::trigger); state != ids.end())
        triggered = state->pending = true;
}

void Animator::ResetTrigger(int id)
{
    // `triggered` may stay set; TakeTrigger clears it when it finds nothing pending.
    if (const auto state = std::ranges::find(ids, id, &StateIds::trigger); state != ids.end())
        state->pending = false;
}

void Animator::SetFloat(int id, float value)
{
    // Parameters are kept apart from the controller, so they survive a rebind or a change of
    // controller.
    if (const auto known = std::ranges::find(parameters, id, &Parameter::id); known != parameters.end())
        known->value = value;
    else
        parameters.push_back({id, value});
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime)
{
    // Closes a share of the gap that depends on the time passed, so two half steps equal one whole
    // step. With both times at 0.1, about 63% is closed.
    SetFloat(id, dampTime > 0 ? Lerp(GetFloat(id), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(int id) const
{
    const auto known = std::ranges::find(parameters, id, &Parameter::id);
    return known == parameters.end() ? 0 : known->value;
}

void Animator::Rebind()
{
    // Makes Prepare see a change even though the controller is the same.
    prepared = nullptr;
    Prepare();
}

std::string_view Animator::StateName() const
{
    if (current.state)
        return current.state->name;
    return controller && !controller->states.empty() ? controller->states.front().name : std::string_view();
}

float Animator::NormalizedTime() const
{
    return current.time;
}

void Animator::Pose()
{
    // `posed` limits the sampling to once per advance or state change.
    if (!Prepare() || posed)
        return;
    if (!sampler.IsBound())
        sampler.Bind(Owner(), *prepared);
    if (!current.state)
        Enter(0, 0, 0);
    // `left` runs from 1 to 0 and is eased at both ends: halfway gives 0.5, a quarter left gives
    // about 0.16.
    const float left = fadeLeft > 0 ? fadeLeft / fadeLength : 0;
    sampler.Apply(current.clip, current.time, previous.clip, previous.time, left * left * (3 - 2 * left));
    posed = true;
}

// Samples the clips directly, without touching the current state or its time.
std::vector<std::vector<Mat4>> Animator::PosesIn(std::string_view state, std::span<const Object* const> objects)
{
    std::vector<std::vector<Mat4>> poses;
    const int index = Prepare() ? IndexOf(state) : -1;
    if (index < 0)
        return poses;
    if (!sampler.IsBound())
        sampler.Bind(Owner(), *prepared);
    for (const auto& clip : prepared->states[index].clips) {
        // The track with the most keys sets the count. Five samples fall at 0, 0.25, 0.5, 0.75 and
        // just under 1.
        std::size_t samples = 1;
        for (const AnimationClip::Track& track : clip->tracks)
            samples = std::max({samples, track.positions.size(), track.rotations.size(), track.scales.size()});
        for (std::size_t sample = 0; sample < samples; ++sample) {
            // Just short of the end for the last: a loop takes its end for its start.
            const float time = samples > 1 ? float(sample) / float(samples - 1) : 0;
            auto& pose = poses.emplace_back();
            for (const Object* object : objects)
                pose.push_back(sampler.PlaceIn(*clip, std::min(time, std::nextafter(1.0f, 0.0f)), *object));
        }
    }
    return poses;
}

void Animator::Animate()
{
    if (!Prepare())
        return;
    // Comes before the default state, so a trigger set before the first frame starts its own state
    // directly.
    if (triggered)
        TakeTrigger();
    if (!current.state)
        Enter(0, 0, 0);
    Advance(Time::Delta(timeBase) * speed);
    if (alwaysPose && IsRunning())
        Pose();
}

/// An object that is hidden starts over when it is shown again; a disabled animator only pauses.
void Animator::OnDisable()
{
    if (Owner().IsActive())
        return;
    current = {};
    fadeLeft = 0;
    posed = false;
    // If a listener hid the object, this stops the rest of Advance, which would otherwise use the
    // state just cleared.
    ++entries;
    for (StateIds& state : ids)
        state.pending = false;
}

/// Follows a change of controller. False when there is nothing to play.
bool Animator::Prepare()
{
    if (prepared != controller || !controller) {
        sampler.Unbind();
        ids.clear();
        // Playback holds bare pointers into the old controller, so they are cleared before
        // `prepared` lets go of it.
        current = previous = {};
        fadeLeft = 0;
        posed = triggered = false;
        ++entries;
        prepared = controller;
        if (!controller)
            return false;
        for (const auto& state : controller->states) {
            // A state without a trigger name is triggered by its own name.
            ids.push_back({AnimatorId(state.trigger.empty() ? state.name : state.trigger),
                AnimatorId(state.variantParameter), AnimatorId(state.speedParameter), AnimatorId(state.timeParameter),
                false, state.makeBehaviour ? state.makeBehaviour() : nullptr});
        }
    }
    // A controller without states also counts as nothing to play.
    return !ids.empty();
}

int Animator::IndexOf(std::string_view state) const
{
    const auto& states = prepared->states;
    const auto found = std::ranges::find(states, state, &AnimatorController::State::name);
    return found == states.end() ? -1 : int(found - states.begin());
}

Animator::StateIds& Animator::CurrentIds()
{
    return ids[current.state - prepared->states.data()];
}

/// One trigger a frame, in the order of the states; any other waits.
void Animator::TakeTrigger()
{
    const auto state = std::ranges::find(ids, true, &StateIds::pending);
    // Stays set while others may wait: with two pending, one is taken this frame, the other in the
    // next, and the frame after that clears the flag.
    triggered = state != ids.end();
    if (!triggered)
        return;
    state->pending = false;
    const int index = int(state - ids.begin());
    // With no current state there is nothing to fade from.
    Enter(index, 0, current.state ? prepared->states[index].fade : 0);
}

void Animator::Enter(int index, float normalizedTime, float fade)
{
    // Called while `current` is still the state being left; OnStateEnter comes last, when the new
    // one is fully set up.
    if (current.state && CurrentIds().behaviour)
        CurrentIds().behaviour->OnStateExit(*this);

    const AnimatorController::State& state = prepared->states[index];
    // The parameter picks the clip and is held to the valid range: with three clips, 7 gives the
    // last and -1 the first. Without clips the state plays none.
    const int variant = std::min(SaturateToInt(GetFloat(ids[index].variant)), int(state.clips.size()) - 1);
    // Only one earlier clip is kept, so entering a state in the middle of a fade drops the older
    // one at once.
    previous = current;
    current = {&state, state.clips.empty() ? nullptr : state.clips[std::max(variant, 0)].get(), normalizedTime};
    fadeLeft = fadeLength = fade;
    posed = false;
    ++entries;

    if (ids[index].behaviour)
        ids[index].behaviour->OnStateEnter(*this);
}

void Animator::Advance(float seconds)
{
    posed = false;
    if (fadeLeft > 0) {
        // The absolute value lets a fade finish even when time runs backwards.
        fadeLeft -= std::abs(seconds);
        if (previous.clip && previous.state->timeParameter.empty())
            previous.time += seconds / previous.clip->length;
    }

    const AnimatorController::State& state = *current.state;
    const unsigned entry = entries;
    const float before = current.time;
    if (!state.timeParameter.empty()) {
        current.time = GetFloat(CurrentIds().time);
    } else {
        const float rate = state.speedParameter.empty() ? 1 : GetFloat(CurrentIds().speed);
        // Time is counted in clip lengths: half a second of a two-second clip adds 0.25. A state
        // without a clip counts as one second long.
        current.time += seconds * rate / (current.clip ? current.clip->length : 1);
    }

    if (current.clip && !current.clip->events.empty())
        RaiseEvents(before, current.time);
    // The counter is tested first, as `current` may be empty or another state by now.
    if (entry == entries && CurrentIds().behaviour)
        CurrentIds().behaviour->OnStateUpdate(*this, current.time);
    // Looping clips move on as well, after one pass. Whatever time ran past 1 is dropped.
    if (entry == entries && current.time >= 1 && !state.next.empty()) {
        if (const int next = IndexOf(state.next); next >= 0)
            Enter(next, 0, prepared->states[next].fade);
    }
}

/// Raises the events from `from` up to but not including `to`, and stops when a listener leaves the state.
void Animator::RaiseEvents(float from, float to)
{
    const unsigned entry = entries;
    const AnimationClip& clip = *current.clip;
    const int firstLoop = clip.loops ? SaturateToInt(from) : 0;
    const int lastLoop = clip.loops ? SaturateToInt(to) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationClip::Event& event : clip.events) {
            // For a looping clip of 2 seconds with an event at 0.5, going from 1.2 to 2.3 covers
            // loops 1 and 2 and raises it at 1.25 and 2.25.
            const float moment = float(loop) + event.time / clip.length;
            // Leaving out `to` keeps an event on the boundary from being raised again by the next
            // advance. Backwards play raises none.
            if (moment < from || moment >= to)
                continue;
            clipEvent(event.name);
            if (entry != entries)
                return;
        }
    }
}

} // namespace engine
