#pragma once

#include "driver/Driver.h"

namespace liftora {

/// How far a player has come. The story is always behind them.
struct Progress {
    int customer = 0; ///< The current one's position. Those before are fully trained champions.
    int level = 1; ///< Its exercises are upgraded, cheapest first, until the customer has this level.
    bool fullyTrained = false; ///< Every exercise is at its cap, whatever `level` says.
    int lvBoss = 0;
    bool isChampion = false;
    double coin = 0;
    int tutorialStep = 99; ///< Past the tutorial.
    double secondsAway = 0; ///< Since the save was written.
    /// Switches off what opens by itself: the app-open ad, interstitials, special offers, the tips, and the
    /// new-exercise, quiz and rating popups. It does not apply when `remoteJson` is given.
    bool quiet = true;
    /// With `quiet`, the app-open ad still shows as every launch ends its loading, the first one too.
    bool launchAd = false;
};

/// Options whose store holds the save of such a player. No other driver may be running.
///
///     Driver game(SavedAt({.level = 3, .coin = 500}));
DriverOptions SavedAt(const Progress& progress = {}, DriverOptions options = {});

/// The runtime with the `DataManager` and its loaded save, and nothing else of the game. `Relaunch` loads again, in
/// the next two frames.
Driver DataStage(DriverOptions options = {});

} // namespace liftora
