#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

#include <optional>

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

    std::optional<float> shownRed, shownBlue; ///< The health that each side's text counts, once it has been hit.
};

} // namespace liftora
