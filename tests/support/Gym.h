#pragma once

#include "support/Progress.h"
#include "support/Testing.h"

namespace liftora {

class HouseAds;

/// Waits until claimed money has flown to the wallet, and empties that. Gives what it held, less the small gift that
/// each of `gymLoads` has brought.
double TakeEarnings(Driver& game, int gymLoads = 1);

/// Runs a launch on to where the gym has its exercise rows, closing an app-open ad on the way.
void EnterGym(Driver& game);
/// A game that has just reached the gym.
Driver InGym(const Progress& progress = {}, DriverOptions options = {});

/// Lets the rewarded ad that is showing run to its end, and closes it. False when none is showing.
bool WatchAd(Driver& game);
HouseAds& TheAds();

} // namespace liftora
