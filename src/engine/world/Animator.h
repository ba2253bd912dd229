#pragma once

#include "engine/core/Object.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/ClipSampler.h"

#include <span>

namespace engine {

/// The id of a trigger or parameter.
constexpr int AnimatorId(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char character : name)
        hash = (hash ^ std::uint8_t(character)) * 16777619u;
    return int(hash);
}

/// Plays the states of a controller on the objects below it. Triggers and parameters that no state uses are ignored.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    TimeBase timeBase = TimeBase::Game;
    /// Time and events always advance, but objects are only moved when the frame is drawn, unless this is set. Set it
    /// when rules read a bone's place.
    bool alwaysPose = false;
    /// Raised with the name of each clip event as it passes.
    Signal<std::string_view> clipEvent;

    /// Calls `action` at each clip event of this name.
    void OnEvent(std::string name, Action action);

    void Play(std::string_view state, float normalizedTime = 0);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetFloat(int id, float value);
    /// Moves the parameter towards `value`, smoothed over `dampTime`.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(int id) const;
    void SetBool(int id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    /// Finds the clips' objects again and returns to the first state.
    void Rebind();

    std::string_view StateName() const;
    /// Whole loops and the fraction of the current one.
    float NormalizedTime() const;

    /// Moves the objects to the current moment. The renderer calls it before it draws.
    void Pose();
    /// Where each of `objects`, below this one, would be relative to it at each sample of each clip of `state`: a row
    /// for each pose, in the order of `objects`. Every object is left where it is; none for a state that it lacks.
    std::vector<std::vector<Mat4>> PosesIn(std::string_view state, std::span<const Object* const> objects);

private:
    /// One state's clip at one moment.
    struct Playback {
        const AnimatorController::State* state = nullptr;
        const AnimationClip* clip = nullptr;
        float time = 0; ///< Normalised.
    };
    struct Parameter {
        int id;
        float value;
    };
    /// What a state's names come to, worked out once.
    struct StateIds {
        int trigger, variant, speed, time;
        bool pending = false;
        std::unique_ptr<StateBehaviour> behaviour;
    };

    void Animate() override;
    void OnDisable() override;

    bool Prepare();
    int IndexOf(std::string_view state) const;
    StateIds& CurrentIds();
    void TakeTrigger();
    void Enter(int index, float normalizedTime, float fade);
    void Advance(float seconds);
    void RaiseEvents(float from, float to);

    std::shared_ptr<const AnimatorController> prepared; ///< The controller that `ids` describes.
    std::vector<StateIds> ids;
    std::vector<Parameter> parameters;
    ClipSampler sampler;
    Playback current, previous;
    float fadeLeft = 0, fadeLength = 0;
    unsigned entries = 0; ///< Counts state changes, so that one made by an event's listener is noticed.
    bool triggered = false;
    bool posed = false;
};

} // namespace engine
