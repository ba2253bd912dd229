#pragma once

#include "scenes/figure/clips/Pose.h"

/// The animator controllers of the figure, each made once and shared.
namespace liftora::controllers {

using Shared = std::shared_ptr<const AnimatorController>;

/// "Idle", "Walk", and a state for each exercise id.
Shared Gym();
/// "Idle", and "Walk", which returns to it.
Shared Trainer();
/// Shows off its muscles.
Shared Display();
/// "Idle" (the guard), "Attack", "Attack_Knockout", "Attack_Knockout_Boss", "Knockout", "Victory" and "Lose", with
/// variants by "Param_fighting". An attack raises "EventAnimAttack" once. A finisher raises "EventStartTimeScale",
/// "EventAnimAttack" and "EventAnimAttackFinish", in that order.
Shared Fighter();
/// For a second animator: "Flinch" rocks the chest and head back, whatever the first one plays.
Shared Flinch();
/// "Idle", "Cheer", "Applause", "Victory" and "Defeat" with their type and speed parameters, and the endless
/// "Clapping", "Raylling" and "Cheering".
Shared Crowd();

} // namespace liftora::controllers

/// Motions that several controllers use, as functions of their phase.
namespace liftora::motions {

/// Degrees that a boxer keeps his face turned to his right, where the camera is.
inline constexpr float GuardGlance = 28;

Pose Breathe(float phase);
Pose Walk(float phase);
Pose Guard(float phase);
Pose Flex(float phase);
Pose JumpForJoy(float phase);
Pose PumpFist(float phase);
Pose Sulk(float phase);

} // namespace liftora::motions
