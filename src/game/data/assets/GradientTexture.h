#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace liftora {

/// A colour gradient together with the picture that was made of it.
struct GradientTexture {
    struct Stop {
        float position = 0; ///< 0 to 1.
        engine::Color color;
    };

    std::vector<Stop> gradient;
    int width = 64;
    engine::Sprite texture;
};

} // namespace liftora
