#pragma once

#include "scenes/figure/clips/Pose.h"

#include <span>

namespace liftora {

/// The places where an exercise's motion and its machine must meet, in the space of the root bone.
namespace station {
inline const Vec3 BagPivot{0, 2.2f, 1.12f};
inline constexpr float TreadHeight = 0.17f;
inline constexpr float PlateRadius = 0.3f;
inline constexpr float SeatHeight = 0.4f;
inline const Vec3 Crank{0, 0.34f, 0.14f};
inline constexpr float CrankRadius = 0.12f;
inline const Vec3 Saddle{0, 0.76f, -0.14f};
inline const Vec3 Handlebar{0.3f, 1.2f, 0.62f};
inline constexpr float BenchRecline = 52; ///< Degrees from upright.
inline const Vec3 PullUpBar{0, 2.2f, 0.3f};
} // namespace station

/// The motion of one exercise.
struct ExerciseMotion {
    const char* name; ///< The exercise's id without its prefix.
    float length; ///< Seconds.
    Pose (*poseAt)(float phase);

    std::string Id() const { return std::string("Boy_WK_") + name; }
};

std::span<const ExerciseMotion> ExerciseMotions();

} // namespace liftora
