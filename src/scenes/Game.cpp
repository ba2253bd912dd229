#include "scenes/Game.h"

namespace liftora {

void LaunchGame(Application& application)
{
    Scenes::Register("Start", [](Object&) {});
    application.Launch("Start");
}

} // namespace liftora
