#pragma once

#include <cstdint>

namespace engine {

/// Which of the two clocks something runs on: game time follows the time scale, real time ignores it.
enum class TimeBase { Game, Real };

/// The frame clocks, in seconds. For the date, see `Clock`.
class Time {
public:
    static constexpr float Step = 1.0f / 60; ///< Real length of an ordinary frame.
    static constexpr float PhysicsStep = 0.02f; ///< Game time between two `FixedUpdate`s.
    static constexpr float LongestDelta = 1.0f / 3; ///< The most of a stall that game time sees.

    static float Delta() { return state.delta; }
    static float RealDelta() { return state.realDelta; }
    static float Delta(TimeBase base) { return base == TimeBase::Game ? state.delta : state.realDelta; }
    /// Real time of this frame as the screen sees it: the same as `RealDelta`, and also while the game is held
    /// beneath a full-screen ad (`Application::HoldWhileActive`), when the game's two clocks stand still.
    static float ScreenDelta() { return state.screenDelta; }
    /// Since the application started.
    static double Elapsed(TimeBase base = TimeBase::Game)
    {
        return base == TimeBase::Game ? state.elapsed : state.realElapsed;
    }
    static std::uint64_t FrameCount() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Takes effect with the next frame. Held to 0..100.
    static void SetScale(float scale);

private:
    friend class Application;

    struct State {
        float delta = 0, realDelta = 0, screenDelta = 0, scale = 1;
        double elapsed = 0, realElapsed = 0;
        std::uint64_t frame = 0;
    };

    static void Advance(float realSeconds);
    /// A frame in which the game is held: only the screen's time passes.
    static void Hold(float realSeconds);

    static State state;
};

} // namespace engine
