#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
} // namespace engine

namespace liftora {

/// Keeps a marker of the interface on a target: a control, or with `isFollow3D` a point of the world.
class TutElement : public Component {
public:
    Ref<Object> targetObject;
    Ref<Object> tutObject;
    Ref<Camera> cam2; ///< Sees a target in the world; when not wired, the main camera.
    bool isFollow3D = false;

    void SetTarget(Ref<Object> g) { targetObject = g; }

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

} // namespace liftora
