#pragma once

#include "desktop/audio/Recipe.h"

namespace engine {

inline constexpr int SampleRate = 44100;

/// Mono samples within -1..1, brought to the recipe's loudness. The same recipe always gives the same ones.
std::vector<float> Synthesise(const Recipe& recipe);

} // namespace engine
