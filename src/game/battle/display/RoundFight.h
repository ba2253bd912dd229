#pragma once

#include "game/Engine.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace liftora {

/// The tap gauge. Each tap adds to its fill, which then drains on real time. While it drains, it posts a speed value
/// that hurries the fighters: 1 when the fill is high, 0 when it is low, and the fill itself in between.
class RoundFight : public Component {
public:
    static inline Ref<RoundFight> Instance;

    Ref<Object> tfArrow; ///< The needle: at 90 degrees when empty, at -90 when full.
    Ref<Image> imgFill; ///< Its fill amount is the gauge's.
    Ref<ParticleSystem> maxFight; ///< Optional; plays while the fill is high.
    float rageFill = 0.1f; ///< Added by a tap.
    float rageFillBack = 0.004f; ///< Taken by a drain step.
    float minRotate = 230; ///< Degrees that the needle turns for a whole fill.
    float maxRotate = 360;

    /// Whether the gauge is running.
    static bool CanFill() { return Instance && Instance->canFill; }

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnTap();
    Routine Drain();
    void DrainStep();
    void AddFill(float amount);
    void SetNeedle(float degrees);

    Task drain;
    bool canFill = false;
};

} // namespace liftora
