#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

class UISlider;

/// The two health bars, whose texts count down after each hit, and the player's speed figure.
class UIInfo : public Component {
public:
    Ref<UISlider> sliderHealthRed;
    Ref<Label> txtHealthRed;
    Ref<Label> txtRoundRed;
    Ref<UISlider> sliderHealthBlue;
    Ref<Label> txtHealthBlue;

private:
    void OnEnable() override;
    void Start() override;
    void OnUpdateRoundSpeed(float value);
    void OnDamage(const MessageDamage& msg);
};

} // namespace liftora
