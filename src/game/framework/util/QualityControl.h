#pragma once

#include "game/Engine.h"

namespace liftora {

/// Sets the engine's quality level and two low-memory flags from the device's memory.
class QualityControl : public Component {
public:
    static inline PerRun<bool> isLowMem;
    static inline PerRun<bool> isSuperLowMem;

    /// How many copies a pool of effects starts with.
    static int PoolSize(int usual = 3) { return *isSuperLowMem ? 2 : usual; }

private:
    void Awake() override;
};

} // namespace liftora
