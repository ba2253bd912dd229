#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` is a handle to: the timing that all tweens share, and the list of those that run. Internal to the
/// engine.
class TweenState : public Entity {
public:
    TweenState(Entity& target, float duration);

    static Tween Play(std::unique_ptr<TweenState> tween);
    static void AdvanceAll();
    /// Visits each tween that runs at the time of the call.
    static void ForEach(const std::function<void(TweenState&)>& visit);
    static void Clear();

    /// Shows the tween as it is `time` after its delay, with the callbacks that this passes.
    void Seek(float time, bool withCallbacks = true);
    /// Goes back to `time` without callbacks, ready to play on from there.
    void Rewind(float time);
    void Kill();
    /// With its loops, without its delay. A tween that loops for ever counts once.
    float Length() const { return duration * float(loops < 0 ? 1 : loops); }
    /// Takes it off the list, for a sequence to own.
    std::unique_ptr<TweenState> Detach();

    Ref<Entity> target;
    float duration;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    int id = 0;
    Ease ease = Ease::OutQuad;
    LoopKind loopKind = LoopKind::Restart;
    TimeBase base = TimeBase::Game;
    bool begun = false;
    bool ended = false;
    bool paused = false;
    Action onStart, onUpdate, onComplete;

private:
    /// Reads the start value.
    virtual void Begin() { }
    /// `progress` is eased, so it may leave 0..1.
    virtual void Apply(float progress, bool withCallbacks) = 0;
    /// Called between two rounds of a loop, with the progress at which the first ended.
    virtual void EndRound(float /*progress*/, bool /*withCallbacks*/) { }

    void Show(float time, bool withCallbacks);

    int round = 0;
};

/// Plays other tweens one after another or side by side.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(Entity& target);

    void Add(std::unique_ptr<TweenState> step, bool alongsideLast);
    void AddInterval(float seconds);

private:
    struct Step {
        std::unique_ptr<TweenState> tween;
        float start;
    };

    void Apply(float progress, bool withCallbacks) override;
    void EndRound(float progress, bool withCallbacks) override;
    void RewindTo(float time);

    std::vector<Step> steps;
    float lastAppendedAt = 0;
    float shownTime = 0;
};

} // namespace engine
