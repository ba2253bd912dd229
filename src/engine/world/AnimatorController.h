#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;

/// Moves objects, found by name below the animator, through evenly spaced samples.
struct AnimationClip {
    /// An empty list leaves that property at its rest value.
    struct Track {
        std::string target;
        std::vector<Vec3> positions;
        std::vector<Quat> rotations;
        std::vector<Vec3> scales;
    };
    struct Event {
        float time; ///< Seconds.
        std::string name;
    };

    float length = 1; ///< Seconds.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// Code that runs along with one state. Each animator gets its own.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) { }
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) { }
    virtual void OnStateExit(Animator&) { }
};

/// The states of an animator, shared by all that use it. The first state is where it starts.
struct AnimatorController {
    struct State {
        std::string name;
        std::vector<std::shared_ptr<const AnimationClip>> clips;
        std::string trigger; ///< Enters this state from any other; the state's name when empty.
        std::string variantParameter; ///< Picks among `clips` on entry.
        std::string speedParameter; ///< Multiplies the speed.
        std::string timeParameter; ///< Gives the normalised time in place of the clock.
        std::string next; ///< The state that follows when the clip ends; none holds the last pose.
        float fade = 0.12f; ///< Seconds of cross-fade on entry.
        std::function<std::unique_ptr<StateBehaviour>()> makeBehaviour;
    };

    std::vector<State> states;
};

} // namespace engine
