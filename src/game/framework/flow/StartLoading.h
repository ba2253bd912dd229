#pragma once

#include "game/Engine.h"

namespace liftora {

/// The first scene: it loads the loading screen in the background, behind a bar.
class StartLoading : public Component {
public:
    Ref<Label> txtLoading;
    Ref<Image> progressBar;

private:
    void Start() override;
    void Update() override;
    Routine CycleDots();
};

} // namespace liftora
