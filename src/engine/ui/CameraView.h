#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

/// Shows in its rectangle what a camera sees, while that camera is running.
class CameraView : public Graphic {
public:
    Ref<Camera> camera;
};

} // namespace engine
