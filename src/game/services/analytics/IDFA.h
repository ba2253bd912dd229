#pragma once

#include "engine/world/Camera.h"
#include "game/Engine.h"

namespace liftora {

/// The screen that asks for consent to tracking. No platform that the game runs on needs it.
class IDFA : public Component {
public:
    bool needShowATT = false;
    Ref<Camera> cam;
    std::string nextScene = "EventScene";

    void Btn_TapNext()
    {
        if (needShowATT)
            Scenes::Load(nextScene);
    }

private:
    void Awake() override { needShowATT = false; }
};

} // namespace liftora
