#pragma once

#include "support/Progress.h"

namespace liftora {

/// Makes every fault end the program, and drops the rest of the log.
void AbortOnFaults();

/// A player in the middle of the game, with every feature unlocked.
const DriverOptions& SeasonedPlayer();

/// Launches, opens the features that `choice` picks, and relaunches. Aborts on unsound money, or on a save that the
/// game wrote and cannot read.
void PlayBriefly(DriverOptions options, std::size_t choice);

/// With FUZZ_SEEDS set to a folder, writes this starting input into it.
void OfferSeed(const std::string& input);

} // namespace liftora
