#pragma once

#include "engine/ui/Interface.h"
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

/// A headless game poses nobody it does not draw: this poses the trainee, if the gym is built, where a player would see
/// him.
void PoseTrainee(Driver& game);

/// The pixels, from the screen's lower left, that the trainee's head and each of its hands cover as the gym's camera
/// shows them; none before the gym is built.
std::vector<Box> TraineeHeadAndHands(const Driver& game);

/// The pixels that a placed object's rectangle covers, taken as if it were not turned: what spins or rocks in the
/// interface, such as rays, is round.
Box UnturnedBox(const PlacedObject& placed);

/// Lets the rewarded ad that is showing run to its end, and closes it. False when none is showing.
bool WatchAd(Driver& game);
HouseAds& TheAds();

} // namespace liftora
