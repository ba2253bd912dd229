#pragma once

#include "game/Engine.h"
#include "game/framework/state/GameStateManager.h"

namespace liftora {

/// Moves the customer up the ladder after each win, crowns the fifth, and counts the play statistics. It lives for
/// the whole run, and so hears of a win before anything in the fight's scene does.
class GameStatisticsManager : public Component {
public:
    static inline Ref<GameStatisticsManager> instance;
    static inline PerRun<Signal<int>> OnScoreChanged;
    static inline PerRun<Signal<int>> OnPerfectChanged;
    /// Local time.
    static inline PerRun<DateTime> TimePlayInGameStart;

    static int Score() { return *score; }
    static void SetScore(int value);
    static int Perfect() { return *perfect; }
    static void SetPerfect(int value);
    /// Whole seconds since the fight started.
    static int TimePlayInGameEnd();

private:
    void Awake() override;
    void OnStateChanged(GameState current, GameState last, const std::any& data);

    static inline PerRun<int> score{-1};
    static inline PerRun<int> perfect{-1};
};

} // namespace liftora
