#pragma once

#include "support/Gym.h"

namespace liftora {

/// From the gym, through the match preview, to where the tap button opens.
void StartFight(Driver& game);

/// Taps every `framesPerTap` frames, or only once when that is 0, until a fighter is down. Gives the seconds taken.
double FightToKnockout(Driver& game, int framesPerTap = 12);

/// Waits for the tap button, fights, and waits until the result popup has settled.
void FightToResult(Driver& game, bool keepTapping = true);

} // namespace liftora
