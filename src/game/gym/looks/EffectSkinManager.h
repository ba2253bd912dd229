#pragma once

#include "engine/world/ParticleSystem.h"
#include "game/Engine.h"
#include "game/data/assets/EquipmentData.h"

namespace liftora {

/// Puffs sparkles where an item has just come off the current customer.
class EffectSkinManager : public Component {
public:
    Ref<ParticleSystem> paHart; ///< On the head.
    Ref<ParticleSystem> paShose1, paShose2;
    Ref<ParticleSystem> paHand1, paHand2;
    Ref<ParticleSystem> paShort;

    void PlayHatEff() { paHart->Play(); }

private:
    void OnEnable() override;
    void OnUseSkin(EquipmentType type);
};

} // namespace liftora
