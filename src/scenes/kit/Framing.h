#pragma once

#include "engine/world/Camera.h"
#include "game/Engine.h"

namespace liftora::kit {

/// Ties the main camera, which it sits on, to the interface. Whatever the screen's shape and the banner, figures keep
/// their size in canvas units, and their place in `area`. While that is hidden the view settles to the middle.
class Framing : public Component {
public:
    Ref<Object> area;
    /// The camera's axis meets `area` at this fraction of its height, and `lift` canvas units above that.
    float share = 0.5f;
    float lift = 0;

private:
    void LateUpdate() override;

    bool hasFramed = false;
};

} // namespace liftora::kit
