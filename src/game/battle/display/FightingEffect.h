#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

/// Shows each hit: a flash where it lands and its damage in floating digits.
class FightingEffect : public Component {
public:
    Template hitRedPrefab, hitBluePrefab; ///< By the side that is hit.
    Template MinusHP; ///< The floating label; its first child takes the digits.
    Ref<Object> posHpEnemy, posHpPlayer;
    Template imgIndex; ///< One digit.
    std::array<Sprite, 10> sprIndex;
    Sprite sprSubtract;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDamage(const MessageDamage& msg);
    void ShowDigits(float damage, Object& parent);
};

} // namespace liftora
