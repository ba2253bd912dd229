/*
 * Names the curves that can shape a tween's progress and declares the function that evaluates one
 * at `t`.
 */
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuart,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

} // namespace engine
