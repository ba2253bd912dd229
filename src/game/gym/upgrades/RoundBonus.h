#pragma once

#include "game/Engine.h"

namespace liftora {

/// The reward wheel: a needle swings over four sectors, and the one under it multiplies a base amount.
class RoundBonus : public Component {
public:
    static constexpr int SectorCount = 4;
    /// The needle's angles at the edges of the sectors, from left to right; anticlockwise from straight up.
    static constexpr std::array<float, SectorCount + 1> SectorEdges{90, 40, -15, -55, -90};

    Ref<Label> txtCoinGet;
    Ref<Label> txtCoinExtra; ///< Optional: the base amount.
    float timeRound = 2; ///< Seconds of real time for one swing.
    Ref<Object> tfRotate;
    Vec3 minRotate{0}, maxRotate{0};

    double coinBase = 0;
    double coinGetAds = 0; ///< The base times the multiplier under the needle.
    float multi = 0;

    /// The sector at an angle in 0..360; none below the wheel.
    static std::optional<int> SectorAt(float degrees);

    void Init(double coinReward);
    /// Leaves the needle, and so the amount, where it is.
    void StopRotate() { _mySequence.Kill(); }

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    bool _isRound = false;
    Tween _mySequence;
};

} // namespace liftora
